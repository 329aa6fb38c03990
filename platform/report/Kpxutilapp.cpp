/*
 * Prints the page header of book-style reports. Executar must run first: it asks for a page break,
 * fixes book and first sheet from NumeroLivro and NumeroFolha, zeroes the page count and looks up
 * company and, per branch, establishment as code-and-name text. Each ImpressaoCabecalho call
 * counts a page, works out its sheet, passes the names as print parameters and prints the header
 * sections; ImprimeReconhecimento prints a closing text block.
 */
#include "platform/report/Kpxutilapp.h"

#include <cstdint>

#include "platform/data/Nutildb.h"
#include "platform/util/SysUtils.h"

namespace {

constexpr int64_t kUltimaFolha = INT32_MAX;

// "0001 - NAME" of the row the query found, or the code alone when it found none.
std::string codigoENome(const std::string& sql, const std::vector<Variant>& chave, int codigo) {
    const Nutildb::TnSQLDataSet linha = Nutildb::ExecutarSQL(sql, chave);
    // Padded to four digits: 12 gives "0012", or "0012 - " plus the first column when a row is
    // found.
    const std::string codigoTexto = FormatFloat("0000", codigo);
    if (linha->IsEmpty()) return codigoTexto;
    return codigoTexto + " - " + linha->Fields(0)->AsString();
}

}  // namespace

TnCabecalhoRelatorio::TnCabecalhoRelatorio(TkpxReport& report, bool incluirLogo, bool inclLivroFol,
                                           bool impressaoIndividual, bool frenteVerso, bool impFolhaInicial,
                                           std::optional<std::vector<int>> secoes, int secao, int folhaInicial,
                                           int livroInicial, std::string texto, std::string labelTitulo,
                                           bool impRelCadaFilial)
    : NumeroLivro(livroInicial),
      NumeroFolha(folhaInicial),
      report_(report),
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

void TnCabecalhoRelatorio::SetCodigoEstab(const std::string& codigoEstab) { codigoEstab_ = Trim(codigoEstab); }

void TnCabecalhoRelatorio::Executar(int codigoEmpresa) {
    report_.RepEndOfPage(true);
    livro_ = NumeroLivro;
    primeiraFolha_ = NumeroFolha;
    paginasEmpresa_ = 0;
    executado_ = true;
    cabEmpresa_ = codigoENome("select NOMEEMPRESA from EMPRESA where CODIGOEMPRESA = :empresa", {Variant(codigoEmpresa)},
                              codigoEmpresa);
    cabEstab_.clear();
    int64_t codigoEstab = 0;
    // A blank, non-numeric or out-of-range branch code leaves the establishment text empty.
    if (impRelCadaFilial_ && TryStrToInt64(codigoEstab_, codigoEstab) && codigoEstab >= 0 && codigoEstab <= INT32_MAX)
        cabEstab_ = codigoENome("select APELIDOESTAB from ESTAB where CODIGOEMPRESA = :empresa and CODIGOESTAB = :estab",
                                {Variant(codigoEmpresa), Variant(codigoEstab)}, static_cast<int>(codigoEstab));
}

void TnCabecalhoRelatorio::ImpressaoCabecalho() {
    // Nothing prints before Executar or without header sections.
    if (!secoes_ || secoes_->empty() || !executado_) return;
    const std::vector<int>& secoes = *secoes_;
    ++paginasEmpresa_;
    // Double-sided, two pages share a sheet: from first sheet 10, pages 3 and 4 are sheet 11.
    const int64_t avanco = frenteVerso_ ? (paginasEmpresa_ - 1) / 2 : paginasEmpresa_ - 1;
    const bool numerada = inclLivroFol_ && secoes.size() > 2;
    // Checked before adding, so the sheet number never passes INT32_MAX.
    if (numerada && primeiraFolha_ > kUltimaFolha - avanco)
        throw Exception("A numeração das folhas passa do maior número possível (" + IntToStr(kUltimaFolha) +
                        "). Verifique a folha inicial.");
    const int64_t folha = primeiraFolha_ + avanco;
    // Keeps the sheet after the last one used, so a following Executar continues the numbering.
    if (!impressaoIndividual_) NumeroFolha = folha + 1;
    TkqdPowerParam& params = *report_.GetParams();
    // Set before the sections print, since their labels read parameters when emitted.
    params.SetValues("pCabEmpresa", cabEmpresa_);
    params.SetValues("pCabEstab", cabEstab_);
    const bool primeira = paginasEmpresa_ == 1 && impFolhaInicial_;
    // The first page, when impFolhaInicial_ asks, or a list of one uses section 0; other pages use
    // section 1.
    report_.RepPrintSection(secoes[!primeira && secoes.size() > 1 ? 1 : 0]);
    if (numerada) {
        params.SetValues("pLivro", IntToStr(livro_));
        params.SetValues("pFolha", IntToStr(folha));
        report_.RepPrintSection(secoes[2]);
    }
    if (impRelCadaFilial_ && secao_ > 0) report_.RepPrintSection(secao_);
}

void TnCabecalhoRelatorio::ImprimeReconhecimento(const std::string& texto, int secaoEspaco, int secaoTexto,
                                                 int secaoData, const std::string& dataTexto, bool comData, bool, int,
                                                 const std::string& labelTexto, const std::string& labelData) {
    report_.RepPrintSection(secaoEspaco);
    // The caption must be set before its section prints, as label text is taken when the section
    // is emitted.
    report_.RepObjCaption(labelTexto, texto);
    report_.RepPrintSection(secaoTexto);
    if (!comData) return;
    report_.RepObjCaption(labelData, dataTexto);
    report_.RepPrintSection(secaoData);
}
