// Task movements of a period per company and establishment, one line per movement marked done
// or not done, with each group's totals; flat or under the classification title tree.

#include <optional>

#include "frame/kpxBaseDllReg.h"
#include "registers/shared/MembrosTitulosClassificacao.h"
#include "registers/shared/RelatorioMovimentoTarefa.h"
#include "registers/shared/SituacaoMovimentoTarefa.h"

namespace {

const TnMarcasSituacao kMarcas{"sim", "nao", true};
constexpr const char* kQuantidadeTarefas = "Quantidade de Tarefas: ";

}  // namespace

class TvLumORResumTotEstabTarefa : public TnRelatorioMovimentoTarefa {
public:
    using TnRelatorioMovimentoTarefa::TnRelatorioMovimentoTarefa;
    void ImprimirInterno() override;
};

void TvLumORResumTotEstabTarefa::ImprimirInterno() {
    TnClientDataSet& dados = *DataSet();
    dados.First();
    TField* codigo = dados.FieldByName("CodigoTarefa");
    TField* descricao = dados.FieldByName("DescrTarefa");
    TField* classificacao = dados.FieldByName("ClassifTarefa");
    TField* situacao = dados.FieldByName("SituacTarefa");
    TField* empresa = dados.FieldByName("CodigoEmpresa");
    TField* estab = dados.FieldByName("CodigoEstab");
    TField* data = dados.FieldByName("DataTarefa");
    TField* usuario = dados.FieldByName("CodigoUsuarioResp");
    TField* nomeUsuario = dados.FieldByName("NomeUsuario");

    RepObjCaption("titulo",
                  TituloPeriodo("Analítico - Movimento Tarefas por Empresa / Filial        Referentes ao período: "));
    TnContadoresSituacao contadores;
    int empresaAnterior = 0;
    int estabAnterior = 0;
    int linhas = 0;
    const int registros = dados.RecordCount();

    // Prints the group's totals line (section 11) with the line count passed by the caller, since
    // each branch counts lines differently.
    auto imprimirTotais = [&](int quantidade) {
        RepObjCaption("totsim", IntToStr(contadores.Feitas));
        RepObjCaption("totnao", IntToStr(contadores.NaoFeitas));
        RepObjCaption("qtdtrf", kQuantidadeTarefas + IntToStr(quantidade));
        RepPrintSection(11);
    };
    // Same task in the same company and establishment as the previous row; the caller passes its
    // own tarefaAnterior.
    auto mesmaTarefa = [&](int tarefaAnterior) {
        return codigo->AsInteger() == tarefaAnterior && estab->AsInteger() == estabAnterior &&
               empresa->AsInteger() == empresaAnterior;
    };
    // With empresaAnterior still 0, the first row is a new group unless its company code is 0.
    auto novoGrupo = [&] { return empresa->AsInteger() != empresaAnterior || estab->AsInteger() != estabAnterior; };
    // Records the row's company and establishment before counting; any non-zero situation counts
    // as done. Also advances the data set.
    auto imprimirMovimento = [&] {
        empresaAnterior = empresa->AsInteger();
        estabAnterior = estab->AsInteger();
        ContarSituacaoTarefa(*this, kMarcas, situacao->AsInteger() != 0, contadores);
        RepPrintSection(8);
        RepShowProgress(++linhas, registros);
        dados.Next();
    };

    if (!ArvoreSelecionada(*this, kTitulosTarefaMovimAnalporEmp)) {
        // Seeded with the first code, but empresaAnterior and estabAnterior are still 0, so the
        // first row is never treated as repeated.
        int tarefaAnterior = codigo->AsInteger();
        // Starts at -1, so that at each group change it holds the number of lines of the group.
        int linhasGrupo = -1;
        while (!dados.Eof()) {
            const bool repetida = mesmaTarefa(tarefaAnterior);
            RepObjCaption("Step_1.Codigotarefa", repetida ? "" : codigo->AsString());
            RepObjCaptionLiteral("Step_1.Descrtarefa", repetida ? "" : descricao->AsString());
            RepObjCaptionLiteral("Step_1.Classiftarefa", repetida ? "" : classificacao->AsString());
            tarefaAnterior = codigo->AsInteger();
            ++linhasGrupo;
            if (novoGrupo()) {
                // A non-zero previous company means a group was already printed: close it with
                // totals and section 10 before the new header.
                if (empresaAnterior != 0) {
                    imprimirTotais(linhasGrupo);
                    linhasGrupo = 0;
                    contadores.Zerar();
                    RepPrintSection(10);
                }
                RepPrintSection(9);
            }
            imprimirMovimento();
        }
        // The last group never sees a following row's increment, so one is added; for example, two
        // rows give 0 and then 1, plus 1 makes 2.
        imprimirTotais(linhasGrupo + 1);
        return;
    }

    TnTitulosClassificacao titulos(*this, kTitulosTarefaMovimAnalporEmp);
    // Starts at 0, so the first row shows its task columns.
    int tarefaAnterior = 0;
    while (!dados.Eof()) {
        if (novoGrupo()) {
            if (empresaAnterior != 0) {
                // In the tree, the group's line count is the number of rows counted as done or not
                // done.
                imprimirTotais(contadores.Feitas + contadores.NaoFeitas);
                contadores.Zerar();
                RepPrintSection(10);
            }
            titulos.Quebra(tqtEmpresaEstab);
            RepPrintSection(9);
        }
        // Classification titles are inserted before the movement line, so they print above it.
        titulos.InserirTitulosClassificacao(classificacao->AsString());
        if (mesmaTarefa(tarefaAnterior)) {
            RepObjCaption("Step_1.Codigotarefa", "");
            RepObjCaption("Step_1.Descrtarefa", "");
            RepObjCaption("Step_1.Classiftarefa", "");
        } else {
            RepObjCaption("Step_1.Codigotarefa", codigo->AsString());
            RepObjCaptionLiteral("Step_1.Descrtarefa", descricao->AsString());
            RepObjCaptionLiteral("Step_1.Classiftarefa", ClassificacaoSobTitulos(classificacao->AsString()));
            // The title lines blanked the user columns.
            RepObjCaption("Step_1.Codigousuarioresp", usuario->AsString());
            RepObjCaptionLiteral("Step_1.Nomeusuario", nomeUsuario->AsString());
        }
        RepObjCaption("Step_1.Datatarefa", data->AsString());
        tarefaAnterior = codigo->AsInteger();
        imprimirMovimento();
    }
    // Totals for the last group, which no group change closed.
    imprimirTotais(contadores.Feitas + contadores.NaoFeitas);
}

VLUM_REGISTRAR_CLASSE(TvLumORResumTotEstabTarefa)
