// The office's activities: plain, grouped by office department or grouped by cost centre.

#include "frame/kpxBaseDllReg.h"
#include "platform/data/Nutildb.h"
#include "platform/util/Nutilinclusao.h"
#include "platform/util/SysUtils.h"

namespace {

// Returns an empty condition when the inclusion text is blank or only spaces, so no filter is
// added for that field; otherwise FilterInterval builds the condition over the one field named.
std::string Condicao(const std::string& campo, const std::string& inclusao) {
    if (Trim(inclusao).empty()) return "";
    return Nutilinclusao::FilterInterval({campo}, inclusao, {1}, false, 1);
}

// " where " with the group's condition and the activity's, as many as there are.
std::string ClausulaWhere(const std::string& condicaoGrupo, const std::string& condicaoAtividade) {
    // With both conditions they are joined with "and". With only one, it stands alone. With
    // neither, the result is empty and the query keeps every row.
    if (!condicaoGrupo.empty() && !condicaoAtividade.empty()) return " where " + condicaoGrupo + "and " + condicaoAtividade;
    if (!condicaoGrupo.empty()) return " where " + condicaoGrupo;
    if (!condicaoAtividade.empty()) return " where " + condicaoAtividade;
    return "";
}

// How a grouped listing reads its group from a row.
struct Agrupamento {
    // Text put before the group's code and description in the heading.
    std::string legenda;
    // Field read as a number; each change in its value starts a new group.
    std::string campoCodigo;
    std::string campoDescricao;
};

}  // namespace

// Prints the activity register in one of three layouts chosen by pTipoRel, all through
// ImprimirAtividades.
class TvLumORAtividade : public TkpxBaseDll {
public:
    using TkpxBaseDll::TkpxBaseDll;

    std::string Versao() override { return "[versao: 1.0.0.0]"; }
    // Parameter events need no handling here.
    void DoParamChange(TObject*, TkqdParamItem*) override {}
    void DoParamEnter(TObject*, TkqdParamItem*) override {}
    void DoParamExit(TObject*, TkqdParamItem*) override {}

    // pTipoRel "0" gives the plain list, "1" groups by office department, and any other value
    // groups by cost centre. pOrdem "0" orders by code and "1" by description; any other value
    // adds no ordering within the listing.
    void ImprimirInterno() override {
        const TkqdPowerParam& params = *Report()->GetParams();
        const std::string tipo = params.GetValues("pTipoRel");
        const std::string ordem = params.GetValues("pOrdem");
        const std::string condicaoAtividade = Condicao("A.CodigoAtividade", params.GetValues("pCodigoAtividade"));

        // The plain list has no group filter, so only the activity condition can form its where
        // clause.
        if (tipo == "0") {
            RepParam("RTitulo", " Atividades ");
            std::string consulta = "select A.CODIGOATIVIDADE ,A.DESCRATIVIDADE from ATIVIDADE A";
            if (!condicaoAtividade.empty()) consulta += " where " + condicaoAtividade;
            if (ordem == "0") consulta += " order by A.CODIGOATIVIDADE ";
            if (ordem == "1") consulta += " order by A.DESCRATIVIDADE ";
            ImprimirAtividades(consulta, nullptr);
            return;
        }
        // The secondary order comes after the group column. This keeps each group's rows together,
        // which the break logic in ImprimirAtividades depends on.
        const std::string sufixoOrdem = ordem == "0" ? ", A.CODIGOATIVIDADE " : ordem == "1" ? ", A.DESCRATIVIDADE " : "";
        if (tipo == "1") {
            RepParam("RTitulo", " Atividades por Departamento Escritório");
            const std::string consulta =
                " select D.CODIGODPTOESCRIT ,A.CODIGOATIVIDADE ,A.DESCRATIVIDADE ,D.DESCRDPTOESCRIT from ATIVIDADE A left "
                "join DEPARTAMENTOESCRIT D on A.CODIGODPTOESCRIT = D.CODIGODPTOESCRIT" +
                ClausulaWhere(Condicao("D.CodigoDptoEscrit", params.GetValues("pCodigoDptoEscrit")), condicaoAtividade) +
                " order by D.CODIGODPTOESCRIT" + sufixoOrdem;
            const Agrupamento departamento{"Departamento Escritório: ", "CodigoDptoEscrit", "DescrDptoEscrit"};
            ImprimirAtividades(consulta, &departamento);
            return;
        }
        RepParam("RTitulo", " Atividades por Centro de Custos ");
        const std::string consulta =
            " select A.CODIGODPTOESCRIT ,A.CODIGOATIVIDADE ,A.DESCRATIVIDADE ,D.DESCRDPTOESCRIT ,D.CODIGOCENTROCUSTO "
            ",CC.DESCRCENTROCUSTO from ATIVIDADE A left join DEPARTAMENTOESCRIT D on A.CODIGODPTOESCRIT = "
            "D.CODIGODPTOESCRIT left join CENTROCUSTO CC on D.CODIGOCENTROCUSTO = CC.CODIGOCENTROCUSTO and "
            "D.CODIGOEMPRESA = CC.CODIGOEMPRESA" +
            ClausulaWhere(Condicao("D.CODIGOCENTROCUSTO", params.GetValues("pCodigoCentroCusto")), condicaoAtividade) +
            " order by D.CODIGOCENTROCUSTO " + sufixoOrdem;
        const Agrupamento centroCusto{"Centro Custo: ", "CodigoCentroCusto", "DescrCentroCusto"};
        ImprimirAtividades(consulta, &centroCusto);
    }

private:
    // Section 8 per activity; with a grouping, a heading (section 9) per group and section 10
    // between groups. Rows without a group are left out.
    void ImprimirAtividades(const std::string& consulta, const Agrupamento* agrupamento) {
        Nutildb::TnSQLDataSet atividades = Nutildb::ExecutarSQL(consulta, {}, true, false, -1, "", nullptr, true);
        TField& codigo = *atividades->FieldByName("CodigoAtividade");
        TField& descricao = *atividades->FieldByName("DescrAtividade");
        TField* grupo = agrupamento ? atividades->FieldByName(agrupamento->campoCodigo) : nullptr;
        TField* descricaoGrupo = agrupamento ? atividades->FieldByName(agrupamento->campoDescricao) : nullptr;
        // The row count is the progress total, taken before any rows are skipped.
        const int total = atividades->RecordCount();
        int lidas = 0;
        double grupoAnterior = 0;
        // The increment runs on continue too, so skipped rows still advance the cursor and the
        // progress count.
        for (; !atividades->Eof(); atividades->Next(), RepShowProgress(++lidas, total)) {
            if (grupo) {
                // Activities with no department or cost centre have a null group field and print
                // under no heading.
                if (grupo->IsNull()) continue;
                const double codigoGrupo = grupo->AsFloat();
                // Example: group codes 3, 3, 5 print heading 3, two activities, section 10,
                // heading 5, one activity. Section 10 is skipped before the first heading because
                // grupoAnterior starts at 0.
                if (codigoGrupo != grupoAnterior) {
                    if (grupoAnterior != 0) RepPrintSection(10);
                    // "0000" pads the code to at least four digits, so code 7 prints as "0007".
                    RepParam("RQuebra", agrupamento->legenda + FormatFloat("0000", codigoGrupo) + " - " +
                                            descricaoGrupo->AsString());
                    RepPrintSection(9);
                    grupoAnterior = codigoGrupo;
                }
            }
            // R1 and R2 are set just before section 8 prints, so each activity line shows that
            // row's values.
            RepParam("R1", codigo.AsString());
            RepParam("R2", descricao.AsString());
            RepPrintSection(8);
        }
    }
};

VLUM_REGISTRAR_CLASSE(TvLumORAtividade)
