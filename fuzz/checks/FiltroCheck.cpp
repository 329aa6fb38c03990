#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "platform/memtable/TnClientDataSet.h"
#include "platform/util/Classes.h"

// A filter that is accepted is evaluated on a small table without nulls. There, "(f)" selects
// the same rows as f, "f AND f" and "f OR f" too, and "NOT (f)" selects exactly the others.

namespace VlumFuzz {

namespace {

std::unique_ptr<TnClientDataSet> SampleTable() {
    auto table = std::make_unique<TnClientDataSet>();
    table->FieldDefs().Add("CODIGO", TFieldType::ftInteger);
    table->FieldDefs().Add("NOME", TFieldType::ftString, 20);
    table->FieldDefs().Add("VALOR", TFieldType::ftFloat);
    table->FieldDefs().Add("DATA", TFieldType::ftDate);
    table->FieldDefs().Add("ATIVO", TFieldType::ftBoolean);
    table->CreateDataSet();
    table->AppendRecord({0, "", -1.5, "2024-01-31", false});
    table->AppendRecord({1, "Ana", 0.0, "1900-02-28", true});
    table->AppendRecord({2, "O'Brien", 2.25, "2024-02-29", false});
    table->AppendRecord({-3, "josé", 1e300, "0001-01-01", true});
    table->AppendRecord({2147483647, "a%_b", -0.0, "9999-12-31", true});
    return table;
}

// The codes of the rows the filter selects; false when the filter is refused.
bool Selected(TnClientDataSet& table, const std::string& filter, std::vector<int>& codes) {
    try {
        table.SetFilter(filter);
    } catch (const EDatabaseError& refused) {
        return false;
    }
    table.SetFiltered(true);
    codes.clear();
    for (table.First(); !table.Eof(); table.Next()) codes.push_back(table.FieldByName("CODIGO")->AsInteger());
    table.SetFiltered(false);
    return true;
}

}  // namespace

void CheckFiltro(std::string_view input) {
    static const std::unique_ptr<TnClientDataSet> table = SampleTable();
    const std::string filter(input);
    std::vector<int> rows;
    if (!Selected(*table, filter, rows)) return;
    const std::vector<int> all{0, 1, 2, -3, 2147483647};
    // A text may sit at the nesting bound, so the derived texts are judged only when accepted.
    std::vector<int> same, negated;
    for (const std::string& derived : {"(" + filter + "\n)", filter + " AND " + filter, filter + " OR " + filter})
        if (Selected(*table, derived, same)) Require(same == rows, "same rows for " + derived, input);
    if (Selected(*table, "NOT (" + filter + "\n)", negated)) {
        for (int code : all) {
            const bool in = std::find(rows.begin(), rows.end(), code) != rows.end();
            const bool out = std::find(negated.begin(), negated.end(), code) != negated.end();
            Require(in != out, "NOT selects the other rows, row " + std::to_string(code), input);
        }
    }
}

}  // namespace VlumFuzz
