// The signature block of a company's book and the company logo (declared in Kpxutilapp.h).

#include <cstdint>

#include "platform/data/Nutildb.h"
#include "platform/report/Kpxutilapp.h"
#include "platform/util/SysUtils.h"

namespace {

// Partners are read in SEQSOCIO order, which is the order their signatures print in.
constexpr const char* kSocios =
    "select NOMESOCIO, ADMINISTRADOR from SOCIO where CODIGOEMPRESA = :empresa order by SEQSOCIO";
constexpr const char* kContador = "select NOMECONT, CRCCONT from CONTADOR where CODIGOCONT = :contador";

// Every signer is written through the same two parameters and printed in the same section. The
// section must therefore print before the next signer overwrites them.
void imprimirAssinante(TkpxReport& report, int secao, const std::string& nome, const std::string& qualificacao) {
    report.GetParams()->SetValues("pNomeAssinatura", nome);
    report.GetParams()->SetValues("pQualificacao", qualificacao);
    report.RepPrintSection(secao);
}

// The partners that sign: all of them (mode 1) or the administrators (mode 2).
void imprimirSocios(TkpxReport& report, int secao, int modoSocio, int codigoEmpresa) {
    const Nutildb::TnSQLDataSet socios = Nutildb::ExecutarSQL(kSocios, {Variant(codigoEmpresa)});
    TField& nome = *socios->FieldByName("NOMESOCIO");
    TField& administrador = *socios->FieldByName("ADMINISTRADOR");
    for (socios->First(); !socios->Eof(); socios->Next()) {
        // Only ADMINISTRADOR equal to 1 counts as an administrator. Mode 2 skips every other
        // partner, and the same flag picks the qualification text.
        const bool adm = administrador.AsInteger() == 1;
        if (modoSocio == 2 && !adm) continue;
        imprimirAssinante(report, secao, nome.AsString(), adm ? "Sócio administrador" : "Sócio");
    }
}

// The accountant; the error text when the code names none.
std::string imprimirContador(TkpxReport& report, int secao, const std::string& codigoCont) {
    int64_t codigo = 0;
    // The code is trimmed before parsing, so " 12 " finds accountant 12. A code that does not
    // parse returns the error without running the query.
    if (!TryStrToInt64(Trim(codigoCont), codigo)) return "Código de contador inválido: " + QuotedValue(codigoCont);
    const Nutildb::TnSQLDataSet contador = Nutildb::ExecutarSQL(kContador, {Variant(codigo)});
    // When the accountant is missing, no signature line prints; the caller gets this message
    // instead.
    if (contador->IsEmpty()) return "Contador não encontrado: " + Trim(codigoCont);
    // A blank CRC leaves "Contador" alone as the qualification.
    const std::string crc = Trim(contador->FieldByName("CRCCONT")->AsString());
    imprimirAssinante(report, secao, contador->FieldByName("NOMECONT")->AsString(),
                      crc.empty() ? std::string("Contador") : "Contador - CRC " + crc);
    return "";
}

}  // namespace

// The title section prints first, with the date parameter set. Partners follow only for mode 1 or
// 2, and any other mode prints none. The accountant comes last. The result is empty, or the
// accountant's error text. The unnamed bool parameters are not used.
std::string ImprimeAssinaturas(TkpxReport& report, int secaoAssinatura, int secaoTitulo, int modoSocio,
                               int codigoEmpresa, bool contadorAssina, const std::string& dataTexto, bool,
                               const std::string& codigoCont, bool, bool) {
    report.GetParams()->SetValues("pDataAssinatura", dataTexto);
    report.RepPrintSection(secaoTitulo);
    if (modoSocio == 1 || modoSocio == 2) imprimirSocios(report, secaoAssinatura, modoSocio, codigoEmpresa);
    return contadorAssina ? imprimirContador(report, secaoAssinatura, codigoCont) : "";
}

// A null field, or bytes with no recognised image header, give no logo. The report argument is not
// used.
std::unique_ptr<TnImagem> CarregarLogoEmpresa(TkpxReport&, const TField& logotipo) {
    if (logotipo.IsNull()) return nullptr;
    std::optional<TnImagem> imagem = TnImagem::Reconhecer(logotipo.AsString());
    return imagem ? std::make_unique<TnImagem>(std::move(*imagem)) : nullptr;
}
