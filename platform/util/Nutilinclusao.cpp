/*
 * Parses inclusion text into single codes and ranges, then uses the result to build an SQL
 * condition or to test one value. TnInclusao::Ler splits the text at ';' or ',' and passes each
 * item to readItem, which fills codigos or faixas. FilterInterval and CheckInInclusion both run
 * checkTypes before parsing, so a bad type list raises even when the text is blank.
 */
#include "platform/util/Nutilinclusao.h"

#include <algorithm>

#include "platform/util/Classes.h"
#include "platform/util/SysUtils.h"

namespace Nutilinclusao {

namespace {

constexpr int TipoCodigoInteiro = 1;

bool readCode(const std::string& text, int64_t& code) {
    // TryStrToInt64 alone would accept a sign and surrounding blanks, so bare digits are required
    // first; this rejects "+5" and "-3". A code beyond the int64 range still fails in
    // TryStrToInt64.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
           TryStrToInt64(text, code);
}

bool readItem(const std::string& item, TnInclusao& inclusao) {
    // Only the first '-' splits the item: in "5-9-10" the right side "9-10" is not a code, so the
    // item fails.
    size_t dash = item.find('-');
    int64_t first = 0, last = 0;
    if (dash == std::string::npos) {
        if (!readCode(Trim(item), first)) return false;
        inclusao.codigos.push_back(first);
        return true;
    }
    if (!readCode(Trim(item.substr(0, dash)), first) || !readCode(Trim(item.substr(dash + 1)), last) || first > last)
        return false;
    inclusao.faixas.emplace_back(first, last);
    return true;
}

void checkTypes(const std::vector<int>& types, size_t fieldCount) {
    // Accepts either one type for all fields or one type per field; an empty list always raises.
    if (types.empty() || (types.size() != 1 && types.size() != fieldCount))
        throw Exception("Tipos de inclusão não correspondem aos campos");
    for (int type : types)
        if (type != TipoCodigoInteiro) throw Exception("Tipo de inclusão não suportado: " + IntToStr(type));
}

// "(F IN (1, 3) OR F BETWEEN 5 AND 9)"
std::string fieldCondition(const std::string& field, const TnInclusao& inclusao) {
    std::string condition = "(";
    if (!inclusao.codigos.empty()) {
        condition += field + " IN (";
        for (size_t i = 0; i < inclusao.codigos.size(); ++i) {
            if (i > 0) condition += ", ";
            condition += IntToStr(inclusao.codigos[i]);
        }
        condition += ")";
    }
    for (const auto& [first, last] : inclusao.faixas) {
        // condition holds only "(" until something is written, so " OR " appears only between
        // terms.
        if (condition.size() > 1) condition += " OR ";
        condition += field + " BETWEEN " + IntToStr(first) + " AND " + IntToStr(last);
    }
    return condition + ")";
}

}  // namespace

TnInclusao TnInclusao::Ler(const std::string& text) {
    TnInclusao inclusao;
    // Checked before splitting, because splitting blank text would read one empty item and raise.
    if (Trim(text).empty()) return inclusao;
    size_t start = 0;
    while (true) {
        size_t end = text.find_first_of(";,", start);
        // When end is npos, substr takes the rest of the text. An empty item, such as the one
        // after a trailing ';', fails readItem.
        if (!readItem(text.substr(start, end - start), inclusao)) throw Exception("Inclusão inválida: " + QuotedValue(text));
        if (end == std::string::npos) return inclusao;
        start = end + 1;
    }
}

bool TnInclusao::Contem(int64_t code) const {
    if (Vazia()) return true;
    if (std::find(codigos.begin(), codigos.end(), code) != codigos.end()) return true;
    return std::any_of(faixas.begin(), faixas.end(),
                       [code](const auto& faixa) { return code >= faixa.first && code <= faixa.second; });
}

std::string FilterInterval(const std::vector<std::string>& fields, const std::string& inclusion,
                           const std::vector<int>& types, bool withAnd, int /*mode*/) {
    if (fields.empty()) throw Exception("Nenhum campo informado para a inclusão");
    checkTypes(types, fields.size());
    TnInclusao inclusao = TnInclusao::Ler(inclusion);
    // Returns before withAnd is applied, so an empty inclusion never yields a lone " and ".
    if (inclusao.Vazia()) return "";
    std::string condition;
    if (fields.size() == 1) {
        condition = fieldCondition(fields.front(), inclusao);
    } else {
        condition = "(";
        for (size_t i = 0; i < fields.size(); ++i) {
            if (i > 0) condition += " OR ";
            condition += fieldCondition(fields[i], inclusao);
        }
        condition += ")";
    }
    return withAnd ? " and " + condition : condition;
}

bool CheckInInclusion(const Variant& value, const std::string& inclusion, const std::vector<int>& types,
                      int /*mode*/) {
    // A field count of 1 means exactly one type is accepted here.
    checkTypes(types, 1);
    TnInclusao inclusao = TnInclusao::Ler(inclusion);
    return inclusao.Vazia() || inclusao.Contem(value.AsInt64());
}

}  // namespace Nutilinclusao
