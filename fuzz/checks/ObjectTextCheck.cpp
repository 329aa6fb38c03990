/*
 * Rebuilds a TkqdPowerParam from the input through CriarObjeto. Input refused with EParserError
 * ends the check without complaint. An accepted list must hold at most kMaxItens items. It is then
 * written in a fixed plain form, one "item … end" line per parameter with every field quoted, and
 * that text is parsed again. The second list must write out to the same text.
 */
#include <string>

#include "fuzz/FuzzCheck.h"
#include "platform/report/Nutilobjecttext.h"
#include "platform/util/Classes.h"

// A parameter list's stored text is either refused with EParserError or rebuilt within the
// limits; a rebuilt list, written back in the plain form of the grammar, rebuilds the same.

namespace VlumFuzz {

namespace {

// Single quotes around the text, with each inner quote doubled: O'Brien becomes 'O''Brien'.
std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? "''" : std::string(1, c);
    return quoted + "'";
}

// Every kind other than Integer, Float and Date is written as "String".
const char* KindWord(TkqdParamKind kind) {
    switch (kind) {
        case TkqdParamKind::Integer: return "Integer";
        case TkqdParamKind::Float: return "Float";
        case TkqdParamKind::Date: return "Date";
        default: return "String";
    }
}

std::string PlainText(const TkqdPowerParam& list) {
    std::string text = "object TkqdPowerParam\n";
    for (int i = 0; i < list.GetCount(); ++i) {
        const TkqdParamItem& item = list.GetParams(i);
        text += "item Name = " + Quoted(item.Name()) + " Caption = " + Quoted(item.Caption()) + " Kind = " +
                KindWord(item.Kind()) + " ValueList = " + Quoted(item.ValueList()) + " Dictionary = " +
                Quoted(item.DictionaryName()) + " end\n";
    }
    return text + "end";
}

}  // namespace

void CheckObjectText(std::string_view input) {
    std::unique_ptr<TkqdPowerParam> list;
    try {
        list = Nutilobjecttext::CriarObjeto(std::string(input));
    } catch (const EParserError&) {
        return;
    }
    Require(list->GetCount() <= Nutilobjecttext::kMaxItens, "at most kMaxItens items", input);
    const std::string plain = PlainText(*list);
    std::unique_ptr<TkqdPowerParam> again;
    try {
        again = Nutilobjecttext::CriarObjeto(plain);
    } catch (const EParserError& e) {
        Fail("the plain writing reads back: " + e.Message(), input);
    }
    // The rebuilt list is compared with the first only through their plain writings. Anything the
    // writing folds together, such as other kinds written as String, does not count as a
    // difference.
    Require(PlainText(*again) == plain, "the plain writing rebuilds the same list", input);
}

}  // namespace VlumFuzz
