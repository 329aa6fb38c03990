// Time-cost analysis per client company: the office's fixed and variable costs of a competence,
// the office's users with their hours and labour cost, the rate that spreads the fixed cost over
// the labour value and, for every client company, its users' hours with the office's own hours
// apportioned, their cost and fixed-cost share, its variable costs, profit margin and the
// amount to charge.

#include <memory>

#include "costs/shared/ListagemCustoTempo.h"
#include "costs/shared/TempoCustoEmpresas.h"
#include "costtable/shared/ClassificacaoCusto.h"
#include "frame/kpxBaseDllReg.h"
#include "platform/datamodules/Nutilform.h"
#include "platform/util/Nutil.h"

namespace {

// Name of the data module created and run to print the office cost listing before the analysis.
constexpr const char* kModuloCustos = "TvLumDPCustoFixoCustoVariavel";
// Thousands separator and two decimals; the tests render 1 800,00 this way.
constexpr const char* kMascaraValor = "#,###,##0.00";

// Report parameters the cost module receives, each under the same name.
constexpr const char* kEntradasModulo[] = {"pCodigoEmpresa", "pCompet", "pQuebraTotDpto", "pTipo", "pOrdenar"};

std::string valor(double v) { return FormatFloat(kMascaraValor, v); }
// Seconds become "%hhhhh:%mm" text, e.g. 1 500 s gives 00000:25.
std::string horas(double segundos) { return Nutil::ConverteSegundoEmHoraStr(segundos, false, "%hhhhh:%mm"); }

}  // namespace

// The report privately implements the TnImpressaoEmpresas callbacks that PercorrerEmpresas calls
// for each company. The totals below accumulate across those calls.
class TvLumORAnaliseCustoTempo : public TkpxBaseDll, private TnImpressaoEmpresas {
public:
    using TkpxBaseDll::TkpxBaseDll;

    std::string Versao() override { return "[versao: 1.1.99.0]"; }
    void ImprimirInterno() override;
    void DoParamChange(TObject*, TkqdParamItem*) override {}
    void DoParamEnter(TObject*, TkqdParamItem*) override {}
    void DoParamExit(TObject*, TkqdParamItem*) override {}

    int CountLevels(const std::string& _ClassifConta) { return ::CountLevels(_ClassifConta); }

private:
    double ImprimirUsuarios(TnTempoCustoEmpresas& tempos);
    void ImprimirTaxa(double custoFixo, double maoObra, double taxa);
    void LimparColunasUsuario();

    void InicioEmpresa(const TnEmpresaAnalise& empresa) override;
    void LinhaUsuario(const TnEmpresaAnalise& empresa, const TnLinhaUsuario& linha) override;
    void InicioSomenteGlobais(const TnEmpresaAnalise& empresa) override;
    void FimEmpresa(const TnEmpresaAnalise& empresa, const TnFechamentoEmpresa& fechamento, bool ultima) override;

    // taxa_ is set before the company walk and read by LinhaUsuario. FimEmpresa adds to the three
    // totals, and ImprimirInterno prints them last.
    double taxa_ = 0;
    double totalParcelaFixa_ = 0;
    double totalVariavel_ = 0;
    double totalCobrar_ = 0;
};

void TvLumORAnaliseCustoTempo::ImprimirInterno() {
    // Everything is reset at the start so that a second run starts from zero.
    taxa_ = totalParcelaFixa_ = totalVariavel_ = totalCobrar_ = 0;
    const std::unique_ptr<TnDMPowerParam> modulo = Nutilform::CriarDMNovo(kModuloCustos);
    // The cost module gets the report's own parameters under the same names.
    for (const char* entrada : kEntradasModulo) modulo->PowerParam().SetValues(entrada, RepParam(entrada));
    // The report handle is passed as text so the module prints into this report.
    modulo->PowerParam().SetValues("pReport", Handles::TextoEndereco(Report()->Handle()));
    modulo->PowerParam().SetValues("pQuebra", "0");
    modulo->Processar();

    RepParam("RC4", "%");
    RepParam("RD02", "");
    // The period runs from the day typed to the end of that day's month.
    const TDateTime inicio = StrToDate(RepParam("pCompet"));
    TnTempoCustoEmpresas tempos(TnFormaAnalise::CustoTempo, LerTipoRateioTempoUso(RepParam("pRateioHoras")), inicio,
                                EndOfTheMonth(inicio), RepParam("pCodigoEmpresa"));
    // The company list is loaded before the cost listing runs.
    tempos.CarregarEmpresasRateio();

    TnListagemCustoTempo listagem(*this, *modulo, [this, inicio] {
        RepParam("RTitulo", TituloAnaliseCustoTempo(RepParam("pTipo"), inicio));
    });
    const std::optional<double> custoFixo = ImprimirListagemCustoTempo(listagem);
    // An empty result means the listing ended the run. The tests show nothing printing in that
    // case for April's analytic listing by account.
    if (!custoFixo) return;

    for (const char* cabecalho : {"RC1", "RC2", "RC3", "RC4"}) RepParam(cabecalho, "");
    Report()->MsgConfigurar({"Mensagem"});
    const double maoObra = ImprimirUsuarios(tempos);
    // The fixed cost is spread over the labour value. For example, 1 800,00 / 116,67 gives a rate
    // of 15,428571.
    taxa_ = Nutil::Dividir(*custoFixo, maoObra);
    ImprimirTaxa(*custoFixo, maoObra, taxa_);

    // The times are loaded and assembled only after the rate is printed.
    tempos.CarregarTempos();
    tempos.MontarTempoUso();
    RepPrintSection(12);
    RepParam("RD70", "");
    RepParam("RD71", "Usuário");
    RepParam("RD72", "Qtde Horas");
    RepParam("RD73", "Custo p/ Hora");
    RepParam("RD74", "Custo Total");
    RepParam("RD75", "Custo Fixo");
    RepPrintSection(15);
    RepPrintSection(11);
    // Global hours are built just before the walk, which prints each company through the callbacks
    // below.
    tempos.MontarHorasGlobaisUsuarios();
    tempos.PercorrerEmpresas(taxa_, *this);

    RepParam("RD81", "Total Geral: ");
    // The grand total is the sum of all fixed shares and variable costs. The next line prints the
    // sum of the amounts to charge.
    RepParam("RD82", valor(totalParcelaFixa_ + totalVariavel_));
    RepPrintSection(16);
    RepParam("RD81", "Total Geral a ser Cobrado: ");
    RepParam("RD82", valor(totalCobrar_));
    RepPrintSection(16);
}

// The users section; the labour total L.
double TvLumORAnaliseCustoTempo::ImprimirUsuarios(TnTempoCustoEmpresas& tempos) {
    // These headers go through section 13, the same section each user row uses.
    RepParam("RD51", "Usuários do Sistema");
    RepParam("RD52", "Quantidade Horas");
    RepParam("RD53", "Custo por Hora");
    RepParam("RD54", "Custo Total");
    RepPrintSection(13);
    Nutildb::TnSQLDataSet usuarios = tempos.Usuarios();
    TField* codigo = usuarios->FieldByName("CODIGOUSUARIO");
    TField* nome = usuarios->FieldByName("NOMEUSUARIOCOMPL");
    TField* custoHora = usuarios->FieldByName("CUSTOHORA");
    TField* tempo = usuarios->FieldByName("TEMPOUSO");
    double segundos = 0;
    double maoObra = 0;
    for (usuarios->First(); !usuarios->Eof(); usuarios->Next()) {
        // Cost is cost per hour × seconds / 3600. Sofia's 4 500 s at 80 give 100, and Bruno's 1
        // 000 s at 60 give 16,67.
        const double custo = custoHora->AsFloat() * tempo->AsFloat() / 3600;
        RepParam("RD51", codigo->AsString() + " - " + nome->AsString());
        // Each row rounds its seconds before formatting. The total on RD61 formats the unrounded
        // sum.
        RepParam("RD52", horas(static_cast<double>(Round(tempo->AsFloat()))));
        RepParam("RD53", custoHora->AsString());
        RepParam("RD54", valor(custo));
        RepPrintSection(13);
        segundos += tempo->AsFloat();
        maoObra += custo;
    }
    RepParam("RD61", horas(segundos));
    RepParam("RD62", valor(maoObra));
    RepPrintSection(14);
    // Section 12 closes the users block.
    RepPrintSection(12);
    return maoObra;
}

void TvLumORAnaliseCustoTempo::ImprimirTaxa(double custoFixo, double maoObra, double taxa) {
    // FloatToStr shows the rate unformatted, e.g. 15,428571…, while the two amounts use the mask.
    RepParam("RD01", "Custo Fixo pelo Valor total das Horas: " + valor(custoFixo) + " / " + valor(maoObra) + " = " +
                         FloatToStr(taxa));
    RepParam("RD02", "");
    RepPrintSection(8);
}

void TvLumORAnaliseCustoTempo::LimparColunasUsuario() {
    for (const char* coluna : {"RD71", "RD72", "RD73", "RD74", "RD75"}) RepParam(coluna, "");
}

void TvLumORAnaliseCustoTempo::InicioEmpresa(const TnEmpresaAnalise& empresa) {
    RepParam("RD01", FormatFloat("0000", empresa.codigo) + " - " + empresa.nome);
    // A blank margin raises message 4 for the company. The "ML: %" line is still printed.
    if (Trim(empresa.margem).empty()) Report()->MsgMensagem(4, MensagemSemMargem(empresa.codigo, empresa.nome));
    RepParam("RD02", "ML: " + empresa.margem + "%");
    RepPrintSection(8);
}

void TvLumORAnaliseCustoTempo::InicioSomenteGlobais(const TnEmpresaAnalise&) {
    RepParam("RD01", "**** Horas Somente Globais");
    RepParam("RD02", "");
    RepPrintSection(8);
}

void TvLumORAnaliseCustoTempo::LinhaUsuario(const TnEmpresaAnalise&, const TnLinhaUsuario& linha) {
    // RD70 and RD71 are set even when the line does not print, and are cleared again below.
    RepParam("RD70", IntToStr(linha.usuario));
    RepParam("RD71", linha.nome);
    if (linha.imprime) {
        const double custo = linha.custoHora * linha.segundos / 3600;
        RepParam("RD72", horas(static_cast<double>(Round(linha.segundos))));
        RepParam("RD73", valor(linha.custoHora));
        // The cost is rounded to cents. Bruno's 133 s at 60 give 2,22, which times the rate is
        // 34,25. A client user's cost is instead rounded after multiplying, so Sofia's 33,333 ×
        // 15,428571 gives 514,29.
        RepParam("RD74", valor(Nutil::RoundValor(custo, 2)));
        // A user with office hours only: the rounded cost times the rate.
        RepParam("RD75", valor(linha.somenteGlobal ? Nutil::RoundValor(custo, 2) * taxa_
                                                   : Nutil::RoundValor(custo * taxa_, 2)));
        RepPrintSection(15);
    }
    // The columns are cleared so nothing carries into the next line or the variable-cost line.
    LimparColunasUsuario();
}

void TvLumORAnaliseCustoTempo::FimEmpresa(const TnEmpresaAnalise& empresa, const TnFechamentoEmpresa& fechamento,
                                          bool) {
    // A missing variable cost counts as 0 in the totals. Its line prints only when a value is
    // present.
    const double variavel = fechamento.variavel.value_or(0.0);
    if (fechamento.variavel) {
        RepParam("RD70", "");
        RepParam("RD71", "Variáveis");
        for (const char* coluna : {"RD72", "RD73", "RD74"}) RepParam(coluna, "");
        RepParam("RD75", valor(variavel));
        RepPrintSection(15);
        LimparColunasUsuario();
        totalVariavel_ += variavel;
    }
    RepPrintSection(17);
    RepParam("RD83", "Total: ");
    RepParam("RD84", horas(empresa.horas));
    RepParam("RD81", valor(empresa.custoMaoObra));
    // The fixed share plus the variable cost is rounded, e.g. 548,49 + 40,00 = 588,49.
    RepParam("RD82", valor(Nutil::RoundValor(fechamento.parcelaFixa + variavel, 2)));
    RepPrintSection(16);
    RepParam("RD83", "");
    RepParam("RD84", "");
    RepParam("RD81", "Margem Lucro: ");
    RepParam("RD82", valor(fechamento.margem));
    RepPrintSection(16);
    totalCobrar_ += fechamento.valorCobrar;
    RepParam("RD81", "Valor a ser cobrado: ");
    RepParam("RD82", valor(fechamento.valorCobrar));
    RepPrintSection(16);
    // Section 12 closes the company block.
    RepPrintSection(12);
    // The fixed share is summed per company for the grand total.
    totalParcelaFixa_ += fechamento.parcelaFixa;
}

VLUM_REGISTRAR_CLASSE(TvLumORAnaliseCustoTempo)
