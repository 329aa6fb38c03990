// Management analysis per client company, one report class for two definitions: the
// management table (vLumORAnaliseGerencial), one line per client company with its hours, cost
// and amount to charge in the order the user picks, and the hours summary
// (vLumRRAnaliseGerencialResumoHoras), each company's users with their hours and the company's
// total and amount to charge. The time of the office's own hours is apportioned and the fixed
// cost spread as in the time-cost analysis, in its earlier form.

#include <memory>

#include "costs/shared/TempoCustoEmpresas.h"
#include "costtable/shared/ClassificacaoCusto.h"
#include "frame/kpxBaseDllReg.h"
#include "platform/datamodules/Nutilform.h"
#include "platform/util/Nutil.h"

namespace {

// Name of the data module created for the fixed and variable office costs; its fixed-cost accounts
// give the amount spread over the companies.
constexpr const char* kModuloCustos = "TvLumDPCustoFixoCustoVariavel";
// When the report name contains this text, the hours-summary layout is printed instead of the
// management table.
constexpr const char* kResumoHoras = "vLumRRAnaliseGerencialResumoHoras";

// Formats a count of seconds as hours, minutes and seconds.
std::string horasSegundos(double segundos) { return Nutil::ConverteSegundoEmHoraStr(segundos, false, "%h:%mm:%ss"); }

// The walk of a module result set ordered by account code, with progress; the sum of the
// column given (empty: nothing summed).
double percorrerContas(TkpxReport& relatorio, TnDMPowerParam& modulo, const char* nome, const char* coluna) {
    TnClientDataSet* contas = modulo.FindComponent(nome);
    // A missing result set stops the report with an exception naming it.
    if (!contas) throw Exception("Componente não encontrado: " + std::string(nome));
    // The rows are walked in account-code order.
    contas->SetIndexFieldNames("CODIGOCUSTOESCRIT");
    // An empty column name leaves `valor` null, so the loop only advances progress and the result
    // is 0.
    TField* valor = *coluna ? contas->FieldByName(coluna) : nullptr;
    double soma = 0;
    int linha = 0;
    for (contas->First(); !contas->Eof(); contas->Next()) {
        if (valor) soma += valor->AsFloat();
        relatorio.CSLShowProgress(++linha, contas->RecordCount());
    }
    return soma;
}

}  // namespace

// Runs in two parts. The report's own code computes the cost rate. `TnTempoCustoEmpresas` then
// walks the companies and calls back `InicioEmpresa`, `LinhaUsuario` and `FimEmpresa` on this
// object, which is passed as its private `TnImpressaoEmpresas` base.
class TvLumORAnaliseCustoTempo : public TkpxBaseDll, private TnImpressaoEmpresas {
public:
    using TkpxBaseDll::TkpxBaseDll;

    std::string Versao() override { return "[versao: 1.1.0.0]"; }
    void ImprimirInterno() override;
    void DoParamChange(TObject*, TkqdParamItem*) override {}
    void DoParamEnter(TObject*, TkqdParamItem*) override {}
    void DoParamExit(TObject*, TkqdParamItem*) override {}

    int CountLevels(const std::string& _ClassifConta) { return ::CountLevels(_ClassifConta); }
    // Clears the user-name and hours parameters after each user line, so values do not carry over
    // to the next one.
    void LimparColunasUsuario();

    bool ARelResumoHoras = false;  // the hours summary, not the management table

private:
    void CriarCdsPrint();
    void AtualizarCdsPrint(const TnEmpresaAnalise& empresa, const TnFechamentoEmpresa& fechamento);
    void ImprimirTabelaGerencial();

    void InicioEmpresa(const TnEmpresaAnalise& empresa) override;
    void LinhaUsuario(const TnEmpresaAnalise& empresa, const TnLinhaUsuario& linha) override;
    void FimEmpresa(const TnEmpresaAnalise& empresa, const TnFechamentoEmpresa& fechamento, bool ultima) override;

    // One row per company walked, appended in `InicioEmpresa` and completed in `FimEmpresa`; it is
    // rebuilt on every run.
    std::unique_ptr<TnClientDataSet> cdsPrint_;
    // Running totals over all companies, added to in `FimEmpresa` and printed in the closing lines
    // of either layout.
    double totalHoras_ = 0;
    double totalParcelaFixa_ = 0;
    double totalVariavel_ = 0;
    double totalCobrar_ = 0;
};

void TvLumORAnaliseCustoTempo::ImprimirInterno() {
    // Reset so that a second run on the same object does not add to the previous run's totals.
    totalHoras_ = totalParcelaFixa_ = totalVariavel_ = totalCobrar_ = 0;
    ARelResumoHoras = GetDMPower().NomeRelatorio().find(kResumoHoras) != std::string::npos;
    const TnTipoRateioTempoUso regra = LerTipoRateioTempoUso(RepParam("pRateioHoras"));
    // The period runs from the competence date to the last day of that month.
    const TDateTime inicio = StrToDate(RepParam("pCompet"));
    TnTempoCustoEmpresas tempos(TnFormaAnalise::Gerencial, regra, inicio, EndOfTheMonth(inicio),
                                RepParam("pCodigoEmpresa"));
    tempos.CarregarEmpresasRateio();

    // The module is owned here and freed when the method returns.
    const std::unique_ptr<TnDMPowerParam> modulo = Nutilform::CriarDMNovo(kModuloCustos);
    TkqdPowerParam& entradas = modulo->PowerParam();
    entradas.SetValues("pCodigoEmpresa", RepParam("pCodigoEmpresa"));
    entradas.SetValues("pCompet", RepParam("pCompet"));
    entradas.SetValues("pTipo", RepParam("pTipo"));
    entradas.SetValues("pQuebraTotDpto", "1");
    entradas.SetValues("pOrdenar", "2");
    // The module receives this report's handle as text.
    entradas.SetValues("pReport", Handles::TextoEndereco(Report()->Handle()));
    entradas.SetValues("pQuebra", "0");
    modulo->Processar();

    // The fixed cost is the sum of `VALORCUSTO` over every fixed-cost account.
    const double custoFixo = percorrerContas(*Report(), *modulo, "cdsCustoEscritFixo", "VALORCUSTO");
    // The variable-cost accounts are only walked for progress; nothing is summed.
    percorrerContas(*Report(), *modulo, "cdsCustoEscritVariavel", "");

    // Sets up the message area in which companies without a margin are reported.
    Report()->MsgConfigurar({"Mensagem"});
    double maoObra = 0;
    {
        Nutildb::TnSQLDataSet usuarios = tempos.Usuarios();
        TField* custoHora = usuarios->FieldByName("CUSTOHORA");
        TField* tempo = usuarios->FieldByName("TEMPOUSO");
        // Labour cost is the sum of hour cost times `TEMPOUSO` / 3600, with `TEMPOUSO` taken as
        // seconds. For example, 50 per hour over 7200 s adds 100.
        for (usuarios->First(); !usuarios->Eof(); usuarios->Next()) maoObra += custoHora->AsFloat() * tempo->AsFloat() / 3600;
    }
    // Fixed cost per unit of labour cost, handed to the company walk. For example, 3000 fixed over
    // 1500 labour gives 2.
    const double taxa = Nutil::Dividir(custoFixo, maoObra);

    tempos.CarregarTempos();
    tempos.MontarTempoUso();
    tempos.MontarHorasGlobaisUsuarios();
    if (ARelResumoHoras) {
        // Summary heading: the column titles go through section 10, the same section the user
        // lines print with.
        RepPrintSection(8);
        RepParam("RD70", "");
        RepParam("RD71", "Usuário");
        RepParam("RD72", "Qtde Horas");
        RepPrintSection(10);
        RepPrintSection(9);
    }
    // Must exist before the walk, because each `InicioEmpresa` appends to it.
    CriarCdsPrint();
    tempos.PercorrerEmpresas(taxa, *this);
    if (ARelResumoHoras) {
        // The count of rows equals the number of companies walked, since each company appends
        // exactly one.
        RepParam("RD83", "Total de Empresas: " + IntToStr(cdsPrint_->RecordCount()));
        RepParam("RD84", horasSegundos(totalHoras_));
        RepParam("RD81", "Total Geral a ser Cobrado: ");
        RepParam("RD82", FormatFloat("#,##0.00", totalCobrar_));
        RepPrintSection(12);
    } else {
        ImprimirTabelaGerencial();
    }
}

void TvLumORAnaliseCustoTempo::LimparColunasUsuario() {
    RepParam("RD71", "");
    RepParam("RD72", "");
}

// One row per company walked; the company code is held as a 32-bit integer, so that every
// code EMPRESA admits fits.
void TvLumORAnaliseCustoTempo::CriarCdsPrint() {
    cdsPrint_ = std::make_unique<TnClientDataSet>();
    TFieldDefs& campos = cdsPrint_->FieldDefs();
    campos.Add("CodigoEmpresa", TFieldType::ftInteger);
    campos.Add("NomeEmpresa", TFieldType::ftString, 100);
    campos.Add("TempoUso", TFieldType::ftInteger);
    campos.Add("Custo", TFieldType::ftFloat);
    campos.Add("Total", TFieldType::ftFloat);
    cdsPrint_->CreateDataSet();
    cdsPrint_->SetIndexFieldNames("CODIGOEMPRESA;");
}

void TvLumORAnaliseCustoTempo::AtualizarCdsPrint(const TnEmpresaAnalise& empresa,
                                                 const TnFechamentoEmpresa& fechamento) {
    // A company whose row is not found is left unchanged.
    if (!cdsPrint_->FindKey({empresa.codigo})) return;
    // An absent variable share counts as 0.
    const double variavel = fechamento.variavel.value_or(0.0);
    cdsPrint_->Edit();
    cdsPrint_->FieldByName("TempoUso")->SetAsFloat(empresa.horas);
    // Cost is the fixed share plus the variable share, and Total adds the margin, each rounded to
    // 2 places. For example, 120.456 + 30 gives 150.46, and with a margin of 15 the Total is
    // 165.46.
    cdsPrint_->FieldByName("Custo")->SetAsFloat(Nutil::RoundValor(fechamento.parcelaFixa + variavel, 2));
    cdsPrint_->FieldByName("Total")->SetAsFloat(Nutil::RoundValor(fechamento.parcelaFixa + variavel + fechamento.margem, 2));
    cdsPrint_->Post();
}

void TvLumORAnaliseCustoTempo::InicioEmpresa(const TnEmpresaAnalise& empresa) {
    if (ARelResumoHoras) {
        RepPrintSection(8);
        RepParam("RD01", IntToStr(empresa.codigo) + " - " + empresa.nome);
        RepPrintSection(13);
        RepPrintSection(9);
    }
    // Hours, cost and total start empty and are filled in `AtualizarCdsPrint` at the company's
    // end.
    cdsPrint_->AppendRecord({empresa.codigo, empresa.nome, Variant(), Variant(), Variant()});
    // A company with a blank or whitespace-only margin is reported in the message area; the walk
    // still goes on.
    if (Trim(empresa.margem).empty()) Report()->MsgMensagem(4, MensagemSemMargem(empresa.codigo, empresa.nome));
}

void TvLumORAnaliseCustoTempo::LinhaUsuario(const TnEmpresaAnalise&, const TnLinhaUsuario& linha) {
    if (ARelResumoHoras) {
        RepParam("RD70", IntToStr(linha.usuario));
        RepParam("RD71", linha.nome);
        // The user's code and name are set even for lines that do not print.
        if (linha.imprime) {
            // Seconds are rounded to a whole number before formatting.
            RepParam("RD72", horasSegundos(static_cast<double>(Round(linha.segundos))));
            RepPrintSection(10);
        }
    }
    // Runs for every user line in both layouts.
    LimparColunasUsuario();
}

void TvLumORAnaliseCustoTempo::FimEmpresa(const TnEmpresaAnalise& empresa, const TnFechamentoEmpresa& fechamento,
                                          bool ultima) {
    // The totals grow in both layouts; only the summary prints per-company footers here.
    totalCobrar_ += fechamento.valorCobrar;
    totalParcelaFixa_ += fechamento.parcelaFixa;
    totalVariavel_ += fechamento.variavel.value_or(0.0);
    totalHoras_ += empresa.horas;
    if (ARelResumoHoras) {
        RepPrintSection(11);
        RepParam("RD83", "Total: ");
        // After the last company, hours are shown as wide hours and minutes without seconds; every
        // other company shows hours, minutes and seconds.
        RepParam("RD84", ultima ? Nutil::ConverteSegundoEmHoraStr(empresa.horas, false, "%hhhhh:%mm")
                                : horasSegundos(empresa.horas));
        RepParam("RD81", "Valor a ser cobrado: ");
        RepParam("RD82", FormatFloat(ultima ? "#,###,##0.00" : "#,##0.00", fechamento.valorCobrar));
        RepPrintSection(12);
        // After the last company section 9 closes the block; after any other company section 8
        // prints.
        RepPrintSection(ultima ? 9 : 8);
    }
    // Runs after the totals so that the company's row carries its closing values.
    AtualizarCdsPrint(empresa, fechamento);
}

void TvLumORAnaliseCustoTempo::ImprimirTabelaGerencial() {
    const std::string ordem = RepParam("pOrdenar");
    // `pOrdenar` "1" sorts by code, "2" by name, "3" by cost, and any other value by hours;
    // changing the index reorders the walk below.
    cdsPrint_->SetIndexFieldNames(ordem == "1"   ? "CODIGOEMPRESA"
                                  : ordem == "2" ? "NOMEEMPRESA"
                                  : ordem == "3" ? "CUSTO"
                                                 : "TEMPOUSO");
    TField* codigo = cdsPrint_->FieldByName("CodigoEmpresa");
    TField* nome = cdsPrint_->FieldByName("NomeEmpresa");
    TField* tempo = cdsPrint_->FieldByName("TempoUso");
    TField* custo = cdsPrint_->FieldByName("Custo");
    TField* total = cdsPrint_->FieldByName("Total");
    for (cdsPrint_->First(); !cdsPrint_->Eof(); cdsPrint_->Next()) {
        // The code is padded to four digits: company 7 prints as "0007 - name".
        RepParam("RD01", FormatFloat("0000", codigo->AsInteger()) + " - " + nome->AsString());
        RepParam("RD02", horasSegundos(tempo->AsFloat()));
        RepParam("RD03", FormatFloat("#,##0.00", custo->AsFloat()));
        RepParam("RD04", FormatFloat("#,##0.00", total->AsFloat()));
        RepPrintSection(8);
    }
    RepPrintSection(9);
    RepParam("RD01", "Total de Empresas: " + IntToStr(cdsPrint_->RecordCount()));
    RepParam("RD02", horasSegundos(totalHoras_));
    // Summed from the unrounded fixed and variable totals, not from the rounded `Custo` column.
    RepParam("RD03", FormatFloat("#,###,##0.00", totalParcelaFixa_ + totalVariavel_));
    RepParam("RD04", FormatFloat("#,###,##0.00", totalCobrar_));
    RepPrintSection(8);
}

VLUM_REGISTRAR_CLASSE(TvLumORAnaliseCustoTempo)
