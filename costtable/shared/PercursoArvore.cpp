/*
 * Binds the walk to a tree set's columns by name and prints the set's current row as a tree line.
 */
#include "costtable/shared/PercursoArvore.h"

TnPercursoArvore::TnPercursoArvore(TnListagemTabelaCustos& listagem, TnClientDataSet& arvore, const std::string& ordem)
    : listagem_(listagem),
      arvore_(arvore),
      departamento_(arvore.FieldByName("CODIGODPTOESCRIT")),
      descrDepartamento_(arvore.FieldByName("DESCRDPTOESCRIT")),
      codigo_(arvore.FieldByName("CODIGOCUSTOESCRIT")),
      descricao_(arvore.FieldByName("DESCRCUSTOESCRIT")),
      classificacao_(arvore.FieldByName("CLASSIFCUSTOESCRIT")),
      tipo_(arvore.FieldByName("TIPOCUSTOESCRIT")),
      valor_(arvore.FieldByName("VALORCUSTO")),
      quebrarLinhaTitulo_(listagem.Parametro("pQuebrarLinhaTitulo") == "1") {
    // Clearing the filter means every row of the set is walked, whatever filter earlier work left
    // on it.
    arvore_.SetFiltered(false);
    arvore_.SetIndexFieldNames(ordem);
    arvore_.First();
    // Progress counts every row, group rows and rows that are skipped included.
    listagem_.progresso.Iniciar(arvore_.RecordCount());
}

void TnPercursoArvore::ImprimirLinha(double montante, const std::string& percentual, TnColunaArvore coluna) {
    const bool grupo = Grupo();
    // Before a group row, section 13 prints only when pQuebrarLinhaTitulo was "1" at construction.
    if (grupo && quebrarLinhaTitulo_) listagem_.Imprimir(13);
    listagem_.Legenda("detalhe21", codigo_->AsString());
    // The description is indented by the row's classification, with the group flag and column
    // passed through to RecuoClassificacao.
    listagem_.Legenda("detalhe22", RecuoClassificacao(grupo, classificacao_->AsString(), descricao_->AsString(), coluna));
    // The printed amount is the caller's montante, which may be a sum of rows rather than this
    // row's VALORCUSTO.
    listagem_.Legenda("detalhe23", ValorTabela(montante));
    listagem_.Legenda("percentual", percentual);
    listagem_.Imprimir(10);
}
