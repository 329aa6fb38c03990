/*
 * Parses the input with TnInclusao::Ler, and on refusal requires the message to quote the whole
 * text. On acceptance it writes the inclusion back as plain text, parses that again and compares
 * the codes and ranges. It then builds the SQL condition for a column C from the original text and
 * evaluates it in the shared SQLite database for codes around every code and range end, each
 * result matching Contem.
 */
#include <string>

#include "fuzz/FuzzCheck.h"
#include "fuzz/checks/SqliteMemory.h"
#include "platform/util/Classes.h"
#include "platform/util/Nutilinclusao.h"
#include "platform/util/SysUtils.h"

// An inclusion text that is accepted reads back the same from its plain writing, and the SQL
// condition made of it selects, in SQLite, exactly the codes the inclusion holds.

namespace VlumFuzz {

namespace {

using Nutilinclusao::TnInclusao;

// Single codes come first, then ranges as "first-last", each followed by ';', and the last ';' is
// dropped: codes {3} and range (5,7) give "3;5-7". An empty inclusion gives "".
std::string PlainText(const TnInclusao& inclusao) {
    std::string text;
    for (int64_t code : inclusao.codigos) text += std::to_string(code) + ";";
    for (const auto& [first, last] : inclusao.faixas) text += std::to_string(first) + "-" + std::to_string(last) + ";";
    if (!text.empty()) text.pop_back();
    return text;
}

}  // namespace

void CheckInclusao(std::string_view input) {
    const std::string text(input);
    TnInclusao inclusao;
    try {
        inclusao = TnInclusao::Ler(text);
    } catch (const Exception& refused) {
        Require(refused.Message() == "Inclusão inválida: " + QuotedValue(text), "message " + refused.Message(), input);
        return;
    }
    const TnInclusao again = TnInclusao::Ler(PlainText(inclusao));
    Require(again.codigos == inclusao.codigos && again.faixas == inclusao.faixas, "plain writing reads back", input);

    const std::string condition = Nutilinclusao::FilterInterval({"C"}, text, {1}, false, 0);
    Require(condition.empty() == inclusao.Vazia(), "empty condition only for an empty inclusion", input);
    // Probes sit on and beside each code and range end, where an off-by-one in the condition would
    // show: range (5,7) adds 4, 5, 7 and 8.
    std::vector<int64_t> probes{0, 1};
    for (int64_t code : inclusao.codigos) probes.insert(probes.end(), {code - 1, code, code + 1});
    for (const auto& [first, last] : inclusao.faixas) probes.insert(probes.end(), {first - 1, first, last, last + 1});
    for (int64_t code : probes) {
        // A code of 0 yields probe -1, which is skipped. An empty condition has nothing to
        // evaluate.
        if (code < 0 || condition.empty()) continue;
        long long selected = 0;
        // The condition runs on a one-row subquery whose column C holds the probe. QueryInteger
        // also returns false when the result is not an integer, which fails the check.
        Require(QueryInteger("select (" + condition + ") from (select " + std::to_string(code) + " as C)", selected),
                "condition runs: " + condition, input);
        Require((selected != 0) == inclusao.Contem(code), "condition agrees for " + std::to_string(code), input);
    }
}

}  // namespace VlumFuzz
