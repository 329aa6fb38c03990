// Chart of one competence with one point per office department, valued by the office's costs
// (fixed plus variable), the time the users recorded or the pages of reports printed.

#include <memory>

#include "costtable/shared/ModuloCustos.h"
#include "frame/kpxBaseDllReg.h"
#include "platform/data/Nutildb.h"
#include "platform/datamodules/Nutilform.h"
#include "platform/util/Nutil.h"
#include "platform/util/SysUtils.h"
#include "registers/shared/PreencherGrafico.h"

namespace {

// Sums recorded seconds per office department, reached through the entry's activity. The left
// joins keep entries with no activity or department, which group under a null code and description
// and are later labelled GERAL. The two placeholders are bound by position: period start, then
// period end.
constexpr const char* kConsultaTempo =
    " select A.CODIGODPTOESCRIT ,D.DESCRDPTOESCRIT ,sum(TEMPOUSO) TEMPOUSO from TEMPOUSO T left join ATIVIDADE A on "
    "(T.CODIGOATIVIDADE = A.CODIGOATIVIDADE) left join DEPARTAMENTOESCRIT D on (A.CODIGODPTOESCRIT = "
    "D.CODIGODPTOESCRIT)where DATAUSO between :pDataIni and :pDataFim group by A.CODIGODPTOESCRIT ,D.DESCRDPTOESCRIT "
    "order by D.DESCRDPTOESCRIT ";

// Same grouping as the time query, but summing printed pages of IMPRESSAORELAT by DATAIMPRESSAO.
// Rows are ordered by description, so the chart's points follow that order.
constexpr const char* kConsultaImpressoes =
    " select A.CODIGODPTOESCRIT ,D.DESCRDPTOESCRIT ,sum(QTDEPAGINA) QTDEPAGINA from IMPRESSAORELAT I left join "
    "ATIVIDADE A on (I.CODIGOATIVIDADE = A.CODIGOATIVIDADE) left join DEPARTAMENTOESCRIT D on (A.CODIGODPTOESCRIT = "
    "D.CODIGODPTOESCRIT)where DATAIMPRESSAO between :pDataIni and :pDataFim group by A.CODIGODPTOESCRIT "
    ",DESCRDPTOESCRIT order by DESCRDPTOESCRIT ";

// Entries without a department go to this label.
constexpr const char* kGeral = "GERAL";

}  // namespace

// ImprimirInterno picks one of three charts. Each fills the report title, adds one chart point per
// department and prints the chart once its points are all added.
class TvLumOGCustoDepartamento : public TkpxBaseDll {
public:
    using TkpxBaseDll::TkpxBaseDll;

    std::string Versao() override { return "[versao: 1.0.1.0]"; }
    void DoParamChange(TObject*, TkqdParamItem*) override {}
    void DoParamEnter(TObject*, TkqdParamItem*) override {}
    void DoParamExit(TObject*, TkqdParamItem*) override {}

    void ImprimirInterno() override {
        // "1" is cost and "2" is time. Any other value, blank included, prints the pages chart.
        const std::string tipo = RepParam("pTipoRel");
        if (tipo == "1") ImprimirCusto();
        else if (tipo == "2") ImprimirTempo();
        else ImprimirImpressoes();
    }

private:
    // The competence month as the title shows it; the date itself starts the period.
    TDateTime Competencia() const { return StrToDate(RepParam("pCompet")); }

    void Titulo(const std::string& inicio, TDateTime competencia) {
        RepParam("RTitulo", inicio + FormatDateTime("mm/yyyy", competencia));
    }

    // The department query of a measure over the competence date to the end of its month.
    static Nutildb::TnSQLDataSet Consultar(const char* consulta, TDateTime competencia) {
        // The period starts at the competence date itself, not at the first of its month. For
        // 15/03/2024 it runs from 15/03/2024 to 31/03/2024.
        return Nutildb::ExecutarSQL(consulta, {Variant::FromDate(competencia), Variant::FromDate(EndOfTheMonth(competencia))},
                                    true, false, -1);
    }

    void ImprimirCusto() {
        // The unique_ptr frees the module on every exit. That includes the throw from Competencia
        // at the title, which only happens after Processar has already run.
        const std::unique_ptr<TnDMPowerParam> modulo = Nutilform::CriarDMNovo(kClasseModuloCustos);
        TkqdPowerParam& entradas = modulo->PowerParam();
        entradas.SetValues("pCompet", RepParam("pCompet"));
        // The report's handle is passed as text so the module can reach the running report.
        entradas.SetValues("pReport", Handles::TextoEndereco(Report()->Handle()));
        entradas.SetValues("pQuebra", "0");
        modulo->Processar();
        TnClientDataSet& fixo = ConjuntoModuloCustos(*modulo, "cdsDptoFixo");
        TnClientDataSet& variavel = ConjuntoModuloCustos(*modulo, "cdsDptoVariavel");
        TField* departamento = fixo.FieldByName("CODIGODPTOESCRIT");
        TField* custoFixo = fixo.FieldByName("VALORCUSTO");
        TField* descricao = fixo.FieldByName("DESCRDPTOESCRIT");
        TField* custoVariavel = variavel.FieldByName("VALORCUSTO");

        Titulo("Custo por Departamento Escritório - Competência: ", Competencia());
        TnGraficoRelatorio grafico(*Report());
        grafico.Preparar({"R$"}, 1, "#,##0.00");
        // The record count is taken before the loop and feeds only the progress display.
        const int total = fixo.RecordCount();
        int feitos = 0;
        // Indexing the variable set by code lets FindKey look up each fixed department's variable
        // cost. Indexing the fixed set by description puts the points in alphabetical order. A
        // department present only in the variable set gets no point.
        variavel.SetIndexFieldNames("CODIGODPTOESCRIT");
        fixo.SetIndexFieldNames("DESCRDPTOESCRIT");
        for (fixo.First(); !fixo.Eof(); fixo.Next()) {
            double valor = custoFixo->AsFloat();
            // Fixed plus the matching variable cost; for example 100 + 50 = 150. With no match,
            // the point carries the fixed cost alone.
            if (variavel.FindKey({Variant(departamento->AsInteger())})) valor += custoVariavel->AsFloat();
            grafico.Adicionar(valor, descricao->AsString());
            RepShowProgress(++feitos, total);
        }
        grafico.Imprimir();
    }

    void ImprimirTempo() {
        const TDateTime competencia = Competencia();
        const Nutildb::TnSQLDataSet tempos = Consultar(kConsultaTempo, competencia);
        TField* segundos = tempos->FieldByName("TEMPOUSO");
        TField* descricao = tempos->FieldByName("DESCRDPTOESCRIT");
        Titulo("Tempo Uso por Departamento Escritório - Competência: ", competencia);
        TnGraficoRelatorio grafico(*Report());
        grafico.Preparar({"Horas"}, 0, "0");
        for (tempos->First(); !tempos->Eof(); tempos->Next()) {
            // The label shows the seconds rounded to whole seconds and formatted as hours. The
            // point's value stays the unrounded seconds.
            const std::string horas =
                Nutil::ConverteSegundoEmHoraStr(static_cast<double>(Round(segundos->AsFloat())), false, "%hhhhh:%mm");
            // The label falls back to GERAL only when the trimmed description is empty. Otherwise
            // the untrimmed description is used.
            const std::string departamento = Trim(descricao->AsString());
            grafico.Adicionar(segundos->AsFloat(),
                              horas + " " + (departamento.empty() ? std::string(kGeral) : descricao->AsString()));
        }
        grafico.Imprimir();
    }

    void ImprimirImpressoes() {
        const TDateTime competencia = Competencia();
        const Nutildb::TnSQLDataSet paginas = Consultar(kConsultaImpressoes, competencia);
        TField* quantidade = paginas->FieldByName("QTDEPAGINA");
        TField* descricao = paginas->FieldByName("DESCRDPTOESCRIT");
        Titulo("Impressões Relatórios por Departamento Escritório - Competência: ", competencia);
        TnGraficoRelatorio grafico(*Report());
        grafico.Preparar({"Quantidade Impressões"}, 1, "0");
        for (paginas->First(); !paginas->Eof(); paginas->Next()) {
            // A blank or all-space description also becomes GERAL here.
            const bool semDepartamento = Trim(descricao->AsString()).empty();
            grafico.Adicionar(quantidade->AsFloat(), semDepartamento ? std::string(kGeral) : descricao->AsString());
        }
        grafico.Imprimir();
    }
};

VLUM_REGISTRAR_CLASSE(TvLumOGCustoDepartamento)
