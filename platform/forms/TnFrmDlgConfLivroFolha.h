#pragma once

// The dialog in which the user sets, for each company and establishment that a report's
// parameters choose, a book number, a page number and whether the establishment is printed.
// Its table has one row per establishment: CHAVE (the company text, ";" and the establishment
// text the dialog was given), CODIGOEMPRESA, NOMEEMPRESA, LOGOTIPOEMPRESA, CODIGOESTAB,
// APELIDOESTAB (the establishment's name), LIVRO and FOLHA (0: not set), INDICE (the row's
// number from 1; 0 or -1: not printed).

#include <string>

#include "platform/forms/Forms.h"
#include "platform/memtable/TnClientDataSet.h"

class VLUM_API TnFrmDlgConfLivroFolha : public TForm {
public:
    // The owner is accepted as callers pass it.
    explicit TnFrmDlgConfLivroFolha(TObject* owner);
    ~TnFrmDlgConfLivroFolha() override;

    // The inclusion texts of companies and establishments (empty: all); given either, the
    // dialog loads its rows afresh from the database when it is shown.
    void SetCodigoEmpresa(const std::string& codigoEmpresa);
    void SetCodigoEstab(const std::string& codigoEstab);

    TnClientDataSet& Tabela() { return tabela_; }

    // The user's edit of the row of an establishment; Exception naming it when the dialog has
    // no such row.
    void Editar(int codigoEmpresa, int codigoEstab, int livro, int folha, int indice);

    // Loads the rows when texts were given since the last load, then shows the dialog.
    TModalResult ShowModal();

private:
    void Carregar();

    TnClientDataSet tabela_;
    std::string codigoEmpresa_;
    std::string codigoEstab_;
    bool carregar_ = false;
};
