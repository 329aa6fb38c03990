/*
 * Implements the office utilities. Months are counted through a year * 12 + month index.
 * Registration numbers are formatted with a mask table indexed by the kind's enum value. A Variant
 * is read as a float with a fallback instead of an error. The mask table must list CNPJ, CPF and
 * CEI in TnTipoInscrFederal's order.
 */
#include "platform/util/Wvbfuncoes_u.h"

#include "platform/util/Classes.h"
#include "platform/util/Nutil.h"

namespace Wvbfuncoes_u {

namespace {

constexpr int PeriodoMensal = 3;

// 15/01/2024 gives 24289 and 02/03/2024 gives 24291, so days never count.
int MonthIndex(TDateTime value) {
    int year, month, day;
    DecodeDate(value, year, month, day);
    return year * 12 + month;
}

}  // namespace

int GerarQtdePeriodo(TDateTime start, TDateTime end, int kind) {
    if (kind != PeriodoMensal) throw Exception("Tipo de período não suportado: " + IntToStr(kind));
    return MonthsBetween(start, end);
}

int MonthsBetween(TDateTime first, TDateTime last) {
    // 24291 - 24289 + 1 = 3; the same month gives 1.
    return MonthIndex(last) - MonthIndex(first) + 1;
}

namespace {

struct MascaraInscricao {
    const char* nome;
    const char* mascara;  // '0' takes the next digit
    size_t digitos;
};

// Each entry's digit count equals the number of '0' characters in its mask; the CNPJ mask has 14.
constexpr MascaraInscricao kMascarasInscricao[] = {
    {"CNPJ", "00.000.000/0000-00", 14},
    {"CPF", "000.000.000-00", 11},
    {"CEI", "00.000.00000/00", 12},
};

std::string Mascarar(const char* mascara, const std::string& digitos) {
    std::string texto;
    size_t proximo = 0;
    // Each '0' takes the next digit and every other character is copied, so "11222333000181" gives
    // "11.222.333/0001-81".
    for (const char* c = mascara; *c; ++c) texto += *c == '0' ? digitos[proximo++] : *c;
    return texto;
}

}  // namespace

std::string FormatarInscrFederal(TnTipoInscrFederal& tipo, const std::string& inscricao, int, bool comTipo) {
    // The unknown kind returns before the table is indexed, since the table holds no entry for it.
    if (tipo == TnTipoInscrFederal::tifDesconhecido) return Trim(inscricao);
    const MascaraInscricao& mascara = kMascarasInscricao[static_cast<int>(tipo)];
    const std::string digitos = Nutil::LimparStrToInteger(inscricao);
    // Only an exact digit count is masked; 13 digits given as a CNPJ show as the trimmed text.
    std::string texto = digitos.size() == mascara.digitos ? Mascarar(mascara.mascara, digitos) : Trim(inscricao);
    return comTipo ? std::string(mascara.nome) + ": " + texto : texto;
}

double VarToFloatDef(const Variant& value, double fallback) {
    switch (value.kind()) {
        case Variant::Kind::Null: return fallback;
        // Text that is no number gives fallback instead of raising; the other kinds go through
        // AsFloat, which does not parse text.
        case Variant::Kind::String: return StrToFloatDef(value.AsString(), fallback);
        default: return value.AsFloat();
    }
}

}  // namespace Wvbfuncoes_u
