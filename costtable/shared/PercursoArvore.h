#pragma once

// The walk of a tree set of the cost data module ("cdsCustoDptoTotalFixo",
// "cdsCustoDptoTotalVariavel": the classification tree's group and account rows per office
// department) shared by the listings by account and by department: the set unfiltered in the
// listing's order, its columns, the walk's progress and the printed tree line.

#include <string>

#include "costtable/shared/ClassificacaoCusto.h"
#include "costtable/shared/ListagemTabelaCustos.h"

class TnPercursoArvore {
public:
    // Clears the set's filter, orders it by `ordem`, moves to its first row and starts the
    // progress with its size.
    TnPercursoArvore(TnListagemTabelaCustos& listagem, TnClientDataSet& arvore, const std::string& ordem);

    TnClientDataSet& Arvore() const { return arvore_; }
    TField& Departamento() const { return *departamento_; }
    TField& DescrDepartamento() const { return *descrDepartamento_; }
    TField& Codigo() const { return *codigo_; }
    TField& Classificacao() const { return *classificacao_; }
    bool Grupo() const { return tipo_->AsInteger() == 1; }  // a title row of the tree
    double Valor() const { return valor_->AsFloat(); }

    // Prints the current row as a tree line (section 10) with the amount and its percentage
    // text; a group row follows a spacing line (section 13) when pQuebrarLinhaTitulo is "1".
    void ImprimirLinha(double montante, const std::string& percentual, TnColunaArvore coluna = TnColunaArvore::Normal);

private:
    TnListagemTabelaCustos& listagem_;
    TnClientDataSet& arvore_;
    TField* departamento_;
    TField* descrDepartamento_;
    TField* codigo_;
    TField* descricao_;
    TField* classificacao_;
    TField* tipo_;
    TField* valor_;
    bool quebrarLinhaTitulo_;
};
