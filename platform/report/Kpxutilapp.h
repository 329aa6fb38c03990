#pragma once

// The report-header printer: the header of a company or establishment printed at the top of
// the pages of a report, with the company logo, book and page numbering, individual or
// front-and-back printing. Creating one records how the header is to be printed; it prints
// nothing and changes nothing of the report.

#include <optional>
#include <string>
#include <vector>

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
};
