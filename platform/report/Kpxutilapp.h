#pragma once

// Printers a report calls for the parts every book of a company shares: the page header of a
// company or establishment with book and page numbering (TnCabecalhoRelatorio), the
// acknowledgement block, the signatures of the partners and the accountant
// (ImprimeAssinaturas) and the company logo (CarregarLogoEmpresa).
//
// The header printer prints, from the report's page header (the report calls
// ImpressaoCabecalho from its after-section event of section 1):
//   - secoes[0] on the first page of a company or establishment, secoes[1] on its other pages
//     (with impFolhaInicial false, secoes[1] on every page); they show the print parameters
//     pCabEmpresa ("0001 - NAME") and, per establishment, pCabEstab ("0001 - NICKNAME"), and
//     the title label labelTitulo, whose caption the report writes;
//   - with book numbering on (inclLivroFol), secoes[2] with pLivro and pFolha, the book number
//     and the page number: the page number starts at NumeroFolha with each Executar and advances
//     per page, or per sheet (every second page) when printing front and back;
//   - per establishment (impRelCadaFilial), section secao with the establishment.
// A header without sections (secoes empty) prints nothing.
// Individual printing: every company or establishment numbers its pages from the page number in
// force at its Executar; otherwise the numbering of the pages goes on from one company to the
// next, only the book number being taken anew.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/memtable/TnClientDataSet.h"
#include "platform/report/Kpxclass.h"
#include "platform/util/Api.h"

class VLUM_API TnCabecalhoRelatorio : public TObject {
public:
    // secoes: the sections the header uses, or none; secao, folhaInicial and livroInicial: a
    // section, the first page and the first book; texto and labelTitulo: a text and the name of
    // the title label; impRelCadaFilial: one header per establishment.
    TnCabecalhoRelatorio(TkpxReport& report, bool incluirLogo, bool inclLivroFol, bool impressaoIndividual,
                         bool frenteVerso, bool impFolhaInicial, std::optional<std::vector<int>> secoes, int secao,
                         int folhaInicial, int livroInicial, std::string texto, std::string labelTitulo,
                         bool impRelCadaFilial);
    ~TnCabecalhoRelatorio() override;

    TkpxReport& Report() const { return report_; }
    bool IncluirLogo() const { return incluirLogo_; }
    bool InclLivroFol() const { return inclLivroFol_; }
    bool ImpressaoIndividual() const { return impressaoIndividual_; }
    bool FrenteVerso() const { return frenteVerso_; }
    bool ImpFolhaInicial() const { return impFolhaInicial_; }
    const std::optional<std::vector<int>>& Secoes() const { return secoes_; }
    int Secao() const { return secao_; }
    int FolhaInicial() const { return folhaInicial_; }
    int LivroInicial() const { return livroInicial_; }
    const std::string& Texto() const { return texto_; }
    const std::string& LabelTitulo() const { return labelTitulo_; }
    bool ImpRelCadaFilial() const { return impRelCadaFilial_; }

    // The book and page numbers the next Executar starts from; a report may write them before.
    // Page numbers are counted in 64 bits so that the number after the largest page a book can
    // show (2147483647) is still held: ImpressaoCabecalho refuses it only when a page would
    // print it.
    int NumeroLivro;
    int64_t NumeroFolha;

    // The establishment the next header shows (per establishment: its code as text).
    void SetCodigoEstab(const std::string& codigoEstab);
    // Prepares the header of a company (and the establishment set before): reads their names,
    // ends the page that has output, so that the company starts its own pages, and starts its
    // page numbering at NumeroFolha (individual printing) or where the numbering stands.
    void Executar(int codigoEmpresa);
    // Prints the header of the page that starts (see above). Exception when its page number
    // would pass 2147483647.
    void ImpressaoCabecalho();

    // The acknowledgement block: section secaoEspaco, then secaoTexto with the label labelTexto
    // showing texto, then, when comData, secaoData with the label labelData showing dataTexto.
    // The other flag and the number are accepted as the callers pass them.
    void ImprimeReconhecimento(const std::string& texto, int secaoEspaco, int secaoTexto, int secaoData,
                               const std::string& dataTexto, bool comData, bool, int, const std::string& labelTexto,
                               const std::string& labelData);

private:
    TkpxReport& report_;
    bool incluirLogo_;
    bool inclLivroFol_;
    bool impressaoIndividual_;
    bool frenteVerso_;
    bool impFolhaInicial_;
    std::optional<std::vector<int>> secoes_;
    int secao_;
    int folhaInicial_;
    int livroInicial_;
    std::string texto_;
    std::string labelTitulo_;
    bool impRelCadaFilial_;

    std::string codigoEstab_;
    std::string cabEmpresa_;
    std::string cabEstab_;
    int livro_ = 0;
    int64_t primeiraFolha_ = 0;   // page number of the company's first page
    int64_t paginasEmpresa_ = 0;  // pages of the company printed so far
    bool executado_ = false;
};

// The signature block: section secaoTitulo, then one section secaoAssinatura per signer, with
// the print parameters pNomeAssinatura (the name) and pQualificacao: with modoSocio 1 every
// partner of the company (table SOCIO, in their order), with 2 those that are administrators,
// with any other mode none; with contadorAssina the accountant codigoCont of CONTADOR. The date
// goes to pDataAssinatura. The flags left are accepted as the callers pass them. Gives "" when
// every signer was found, else what went wrong (the signers that were found still print).
VLUM_API std::string ImprimeAssinaturas(TkpxReport& report, int secaoAssinatura, int secaoTitulo, int modoSocio,
                                        int codigoEmpresa, bool contadorAssina, const std::string& dataTexto, bool,
                                        const std::string& codigoCont, bool, bool);

// The company's logo from its LOGOTIPOEMPRESA field: null when the field is empty or holds no
// image the layout recognises (see TnImagem).
VLUM_API std::unique_ptr<TnImagem> CarregarLogoEmpresa(TkpxReport& report, const TField& logotipo);
