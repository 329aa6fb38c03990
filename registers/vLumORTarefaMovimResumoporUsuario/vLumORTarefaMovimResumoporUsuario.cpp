// Summary of task movements per responsible user, one page per user: per task, the number of
// client companies that did it and that did not do it in the period; flat or under the
// classification title tree.

#include <optional>

#include "frame/kpxBaseDllReg.h"
#include "registers/shared/MembrosTitulosClassificacao.h"
#include "registers/shared/RelatorioMovimentoTarefa.h"

class TvLumORTarefaMovimResumoporUsuario : public TnRelatorioMovimentoTarefa {
public:
    using TnRelatorioMovimentoTarefa::TnRelatorioMovimentoTarefa;
    void ImprimirInterno() override;
};

void TvLumORTarefaMovimResumoporUsuario::ImprimirInterno() {
    TnClientDataSet& dados = *DataSet();
    dados.First();
    TField* codigo = dados.FieldByName("CodigoTarefa");
    TField* classificacao = dados.FieldByName("ClassifTarefa");
    TField* descricao = dados.FieldByName("DescrTarefa");
    TField* empresas = dados.FieldByName("CodigoEmpresa");
    TField* situacao = dados.FieldByName("SituacTarefa");
    TField* usuario = dados.FieldByName("CodigoUsuarioResp");
    TField* nomeUsuario = dados.FieldByName("NomeUsuario");
    // Code of the task whose line is still waiting to print; 0 means nothing is pending.
    int tarefaPendente = 0;
    int feitas = 0;
    int naoFeitas = 0;
    // Compared as text with each row's user code, so "0" marks that no user heading has been
    // printed yet.
    std::string usuarioAnterior = "0";
    int linhas = 0;
    const int registros = dados.RecordCount();

    // The line of a task is printed once all its rows for the user are counted.
    auto imprimirLinhaTarefa = [&] {
        // Nothing pending before the first row, so the first call prints nothing.
        if (tarefaPendente == 0) return;
        RepParam("pSim", IntToStr(feitas));
        RepParam("pNao", IntToStr(naoFeitas));
        RepPrintSection(8);
    };

    const bool arvore = ArvoreSelecionada(*this, kTitulosTarefaMovimResumoporUsuario);
    if (!arvore && usuario->AsString().empty()) {
        RepParam("pUsuario", "Sem Usuário");
        RepPrintSection(10);
        // Clearing it makes an empty first user code match, so the loop prints no second heading
        // for the same rows.
        usuarioAnterior.clear();
    }
    std::optional<TnTitulosClassificacao> titulos;
    if (arvore) titulos.emplace(*this, kTitulosTarefaMovimResumoporUsuario);

    while (!dados.Eof()) {
        const std::string usuarioLinha = usuario->AsString();
        // A change of task or user prints the pending line and starts new counts.
        if (codigo->AsInteger() != tarefaPendente || usuarioLinha != usuarioAnterior) {
            imprimirLinhaTarefa();
            feitas = naoFeitas = 0;
        }
        if (usuarioLinha != usuarioAnterior) {
            // Called before each user's heading, so each user's tasks begin on a new page.
            RepEndOfPage(true);
            std::string nome = nomeUsuario->AsString();
            // Only the tree layout replaces an empty user name.
            if (arvore && nome.empty()) nome = "Não possui usuário Responsável";
            RepParam("pUsuario", CodigoTarefaFormatado(usuario->AsInteger()) + " " + nome);
            RepPrintSection(10);
            if (titulos) titulos->Quebra(tqtUsuario);
            usuarioAnterior = usuarioLinha;
        }
        if (titulos) titulos->InserirTitulosClassificacao(classificacao->AsString());
        // Each situation row carries its company count in CodigoEmpresa; assignment means a later
        // row of the same situation replaces an earlier one.
        if (situacao->AsInteger() == 1)
            feitas = empresas->AsInteger();
        else
            naoFeitas = empresas->AsInteger();
        // Set on every row, so the pending line shows the last row of its task, which has the same
        // task values.
        RepParam("pCodigoTrf", codigo->AsString());
        RepParam("pClassifTrf", arvore ? ClassificacaoSobTitulos(classificacao->AsString()) : classificacao->AsString());
        RepParam("pDescrTrf", descricao->AsString());
        RepParam("pSituacao", "Situação");
        tarefaPendente = codigo->AsInteger();
        RepShowProgress(++linhas, registros);
        dados.Next();
    }
    // The loop prints a line only when the next row differs, so the last line prints here.
    imprimirLinhaTarefa();
}

VLUM_REGISTRAR_CLASSE(TvLumORTarefaMovimResumoporUsuario)
