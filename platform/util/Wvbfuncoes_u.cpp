#include "platform/util/Wvbfuncoes_u.h"

#include "platform/util/Classes.h"

namespace Wvbfuncoes_u {

namespace {

constexpr int PeriodoMensal = 3;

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
    return MonthIndex(last) - MonthIndex(first) + 1;
}

double VarToFloatDef(const Variant& value, double fallback) {
    switch (value.kind()) {
        case Variant::Kind::Null: return fallback;
        case Variant::Kind::String: return StrToFloatDef(value.AsString(), fallback);
        default: return value.AsFloat();
    }
}

}  // namespace Wvbfuncoes_u
