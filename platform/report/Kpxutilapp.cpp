#include "platform/report/Kpxutilapp.h"

TnCabecalhoRelatorio::TnCabecalhoRelatorio(TkpxReport& report, bool incluirLogo, bool inclLivroFol,
                                           bool impressaoIndividual, bool frenteVerso, bool impFolhaInicial,
                                           std::optional<std::vector<int>> secoes, int secao, int folhaInicial,
                                           int livroInicial, std::string texto, std::string labelTitulo,
                                           bool impRelCadaFilial)
    : report_(report),
      incluirLogo_(incluirLogo),
      inclLivroFol_(inclLivroFol),
      impressaoIndividual_(impressaoIndividual),
      frenteVerso_(frenteVerso),
      impFolhaInicial_(impFolhaInicial),
      secoes_(std::move(secoes)),
      secao_(secao),
      folhaInicial_(folhaInicial),
      livroInicial_(livroInicial),
      texto_(std::move(texto)),
      labelTitulo_(std::move(labelTitulo)),
      impRelCadaFilial_(impRelCadaFilial) {}

TnCabecalhoRelatorio::~TnCabecalhoRelatorio() = default;
