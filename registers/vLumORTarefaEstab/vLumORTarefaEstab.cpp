// The register of tasks per company and establishment: each establishment's tasks with their
// schedule, as a month grid or under the classification title tree, with the tasks' parameter
// fields on request.

#include "frame/kpxBaseDllReg.h"
#include "registers/shared/MembrosTitulosClassificacao.h"
#include "registers/shared/RegistroTarefas.h"
#include "registers/shared/RelatorioMovimentoTarefa.h"

namespace {

// pQuebra: where a new company or establishment starts a page.
enum TnQuebraPagina { kPaginaPorEmpresa = 0, kPaginaPorEstab = 1 };

// These are the section numbers this report prints: the company/establishment header, the grid
// line, the parameter fields, the separator and the tree line.
constexpr int kSecaoGrupo = 8;
constexpr int kSecaoGrade = 9;
constexpr int kSecaoCampos = 10;
constexpr int kSecaoSeparador = 11;
constexpr int kSecaoArvore = 12;

}  // namespace

class TvLumORTarefaEstab : public TnRelatorioMovimentoTarefa {
public:
    using TnRelatorioMovimentoTarefa::TnRelatorioMovimentoTarefa;
    void ImprimirInterno() override;
};

void TvLumORTarefaEstab::ImprimirInterno() {
    TnClientDataSet& dados = *DataSet();
    // The cursor is set to the first row before anything is read. RecordCount is taken once for
    // progress.
    dados.First();
    TField* empresa = dados.FieldByName("CodigoEmpresa");
    TField* estab = dados.FieldByName("CodigoEstab");
    TField* codigo = dados.FieldByName("CodigoTarefa");
    TField* descricao = dados.FieldByName("DescrTarefa");
    TField* classificacao = dados.FieldByName("ClassifTarefa");
    TField* periodo = dados.FieldByName("PeriodoTarefa");
    TField* meses = dados.FieldByName("PeriodoTarefaMes");
    TField* dia = dados.FieldByName("PeriodoTarefaDia");
    TField* vencimento = dados.FieldByName("VctoSabDomFer");
    TField* campos = dados.FieldByName("CampoTarefa");
    TField* usuario = dados.FieldByName("CodigoUsuarioResp");
    TField* nomeUsuario = dados.FieldByName("NomeUsuario");

    // Parameter fields print only when pDetalhar is exactly "1".
    const bool detalhar = RepParam("pDetalhar") == "1";
    // A pQuebra that is not an integer becomes -1. That matches neither page break, so groups are
    // only separated.
    const int quebra = StrToIntDef(RepParam("pQuebra"), -1);
    // The previous company and establishment start at 0, so the first row opens a group unless
    // both its codes are 0.
    int empresaAnterior = 0;
    int estabAnterior = 0;
    int linhas = 0;
    const int registros = dados.RecordCount();

    auto novoGrupo = [&] { return empresa->AsInteger() != empresaAnterior || estab->AsInteger() != estabAnterior; };
    auto quebraEmpresaEstab = [&] {
        // With a page per company, a new company starts a page and a new establishment of the same
        // company gets a separator. With a company code other than 0, the first group also gets a
        // page end.
        if (quebra == kPaginaPorEmpresa) {
            if (empresa->AsInteger() != empresaAnterior)
                RepEndOfPage(true);
            else
                RepPrintSection(kSecaoSeparador);
        } else if (quebra == kPaginaPorEstab) {
            RepEndOfPage(true);
        } else if (empresaAnterior != 0) {
            RepPrintSection(kSecaoSeparador);
        }
        // The previous codes are updated here, so novoGrupo stays false for the rest of the
        // group's rows.
        empresaAnterior = empresa->AsInteger();
        estabAnterior = estab->AsInteger();
        RepPrintSection(kSecaoGrupo);
    };
    // Both loops advance only through this function. It prints the current row's fields, counts
    // progress, moves to the next row, then clears the month marks.
    auto fecharLinha = [&](const TnCelulasMeses& celulas) {
        if (detalhar) ImprimirCamposTarefa(*this, campos->AsString(), kSecaoCampos);
        RepShowProgress(++linhas, registros);
        dados.Next();
        LimparMesesTarefa(*this, celulas);
    };

    // Without a selected classification tree, each task prints as a grid line with months on the
    // legends, and the method returns after that loop.
    if (!ArvoreSelecionada(*this, kTitulosTarefaEstab)) {
        RepObjCaption("Step_1.Classiftarefa Legenda1", "Classificação");
        while (!dados.Eof()) {
            MarcarMesesTarefa(*this, kMesesLegendas, meses->AsString());
            if (novoGrupo()) quebraEmpresaEstab();
            RepObjCaption("Step_1.Periodotarefa", NomePeriodoTarefa(periodo->AsInteger()));
            RepObjCaption("Step_1.Vctosabdomfer", NomeVctoSabDomFer(vencimento->AsInteger()));
            RepPrintSection(kSecaoGrade);
            fecharLinha(kMesesLegendas);
        }
        return;
    }

    // In tree mode the classification caption gains the Tp prefix.
    RepObjCaption("Step_1.Classiftarefa Legenda1", "Tp  Classificação");
    TnTitulosClassificacao titulos(*this, kTitulosTarefaEstab);
    while (!dados.Eof()) {
        if (novoGrupo()) {
            quebraEmpresaEstab();
            // The title tree is told of the company/establishment break after the group header has
            // printed.
            titulos.Quebra(tqtEmpresaEstab);
        }
        // Titles for the row's classification are inserted before the task's own line.
        titulos.InserirTitulosClassificacao(classificacao->AsString());
        RepParam("R1", codigo->AsString());
        RepParam("R21", " ");
        RepParam("R2", classificacao->AsString());
        RepParam("R3", descricao->AsString());
        RepParam("R4", NomePeriodoTarefa(periodo->AsInteger()));
        // Here the months go to parameters, whereas grid mode puts them on the legends.
        MarcarMesesTarefa(*this, kMesesParametros, meses->AsString());
        RepParam("R17", dia->AsString());
        RepParam("R18", NomeVctoSabDomFer(vencimento->AsInteger()));
        RepParam("R19", usuario->AsString());
        RepParam("R20", nomeUsuario->AsString());
        // The task line prints in section 12 after all its parameters are set.
        RepPrintSection(kSecaoArvore);
        fecharLinha(kMesesParametros);
    }
}

VLUM_REGISTRAR_CLASSE(TvLumORTarefaEstab)
