// Summary of task movements over the whole office: per task, the number of client companies
// that did it and that did not do it in the period, with grand totals; flat or under the
// classification title tree.

#include <optional>

#include "frame/kpxBaseDllReg.h"
#include "registers/shared/MembrosTitulosClassificacao.h"
#include "registers/shared/RelatorioMovimentoTarefa.h"

class TvLumORResumTotEmpresaTarefa : public TnRelatorioMovimentoTarefa {
public:
    using TnRelatorioMovimentoTarefa::TnRelatorioMovimentoTarefa;
    void ImprimirInterno() override;
};

void TvLumORResumTotEmpresaTarefa::ImprimirInterno() {
    TnClientDataSet& dados = *DataSet();
    dados.First();
    TField* codigo = dados.FieldByName("CodigoTarefa");
    TField* classificacao = dados.FieldByName("ClassifTarefa");
    TField* descricao = dados.FieldByName("DescrTarefa");
    TField* empresas = dados.FieldByName("CodigoEmpresa");
    TField* situacao = dados.FieldByName("SituacTarefa");
    int totalFeitas = 0;
    int totalNaoFeitas = 0;
    int totalGeral = 0;
    int linhas = 0;
    const int registros = dados.RecordCount();

    RepObjCaption("titulo", TituloPeriodo("Resumo Movimento de Tarefas referentes "));
    const bool arvore = ArvoreSelecionada(*this, kTitulosTarefaMovimResumo);
    std::optional<TnTitulosClassificacao> titulos;
    if (arvore) titulos.emplace(*this, kTitulosTarefaMovimResumo);

    while (!dados.Eof()) {
        if (titulos) titulos->InserirTitulosClassificacao(classificacao->AsString());
        const int contagem = empresas->AsInteger();
        const int situacaoPrimeira = situacao->AsInteger();
        int totalLinha = contagem;
        if (situacaoPrimeira == 0) totalNaoFeitas += contagem;
        RepParam("RD01", codigo->AsString());
        RepParam("RD02", arvore ? ClassificacaoSobTitulos(classificacao->AsString()) : classificacao->AsString());
        RepParam("RD03", descricao->AsString());
        if (arvore) RepParam("RD04", "Situação");

        // A task has one row per situation, not done first: look at the next row. When it is
        // another task's, the walk goes on from it; at the end of the data there is none.
        const int tarefa = codigo->AsInteger();
        int situacaoAtual = situacaoPrimeira;
        int contagemAtual = contagem;
        dados.Next();
        const bool duasLinhas = !dados.Eof() && codigo->AsInteger() == tarefa;
        if (duasLinhas) {
            RepParam("RD06", IntToStr(contagem));
            contagemAtual = empresas->AsInteger();
            situacaoAtual = situacao->AsInteger();
            RepParam("RD05", IntToStr(contagemAtual));
            totalLinha += contagemAtual;
        } else if (situacaoPrimeira != 0) {
            RepParam("RD05", IntToStr(contagem));
            RepParam("RD06", "0");
        } else {
            RepParam("RD06", IntToStr(contagem));
            RepParam("RD05", "0");
        }
        totalGeral += totalLinha;
        RepParam("RD07", IntToStr(totalLinha));
        RepPrintSection(8);

        RepParam("RD05", "0");
        RepParam("RD06", "0");
        if (situacaoAtual == 1) totalFeitas += contagemAtual;
        RepShowProgress(++linhas, registros);
        if (duasLinhas) dados.Next();
    }

    RepParam("RD11", IntToStr(totalFeitas));
    RepParam("RD12", IntToStr(totalNaoFeitas));
    RepParam("RD13", IntToStr(totalGeral));
    RepPrintSection(9);
}

VLUM_REGISTRAR_CLASSE(TvLumORResumTotEmpresaTarefa)
