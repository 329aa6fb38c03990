// The in-memory table at 100 000 rows: index building, look-up by key, filtered walks, filling.

#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "platform/memtable/TnClientDataSet.h"

namespace {

constexpr int kRows = 100000;

// CODIGO runs 0..kRows-1 in a shuffled order; GRUPO (0..99) and NOME repeat, so two-field
// keys have ties to break.
std::vector<int> ShuffledCodes() {
    std::vector<int> codes(kRows);
    for (int i = 0; i < kRows; ++i) codes[i] = i;
    std::shuffle(codes.begin(), codes.end(), std::mt19937(20240315));
    return codes;
}

std::vector<Variant> RowOf(int code) {
    return {code, code % 100, "Empresa " + std::to_string(code % 997), code * 0.5};
}

std::unique_ptr<TnClientDataSet> EmptyTable() {
    auto table = std::make_unique<TnClientDataSet>();
    table->FieldDefs().Add("CODIGO", TFieldType::ftInteger);
    table->FieldDefs().Add("GRUPO", TFieldType::ftInteger);
    table->FieldDefs().Add("NOME", TFieldType::ftString, 40);
    table->FieldDefs().Add("VALOR", TFieldType::ftFloat);
    table->CreateDataSet();
    return table;
}

std::unique_ptr<TnClientDataSet> FilledTable() {
    auto table = EmptyTable();
    for (int code : ShuffledCodes()) table->AppendRecord(RowOf(code));
    return table;
}

void BM_AppendRows(benchmark::State& state) {
    const std::vector<int> codes = ShuffledCodes();
    const std::string index = state.range(0) ? "GRUPO;CODIGO" : "";
    for (auto _ : state) {
        auto table = EmptyTable();
        table->SetIndexFieldNames(index);
        for (int code : codes) table->AppendRecord(RowOf(code));
        benchmark::DoNotOptimize(table->RecordCount());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_AppendRows)->ArgName("indexed")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_BuildTwoFieldIndex(benchmark::State& state) {
    auto table = FilledTable();
    bool flip = false;
    for (auto _ : state) {
        table->SetIndexFieldNames(flip ? "GRUPO;NOME" : "NOME;GRUPO");
        flip = !flip;
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_BuildTwoFieldIndex)->Unit(benchmark::kMillisecond);

void BM_FindKeyEveryRow(benchmark::State& state) {
    auto table = FilledTable();
    table->SetIndexFieldNames("GRUPO;CODIGO");
    for (auto _ : state) {
        for (int code = 0; code < kRows; ++code)
            if (!table->FindKey({code % 100, code})) state.SkipWithError("key not found");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_FindKeyEveryRow)->Unit(benchmark::kMillisecond);

// Sets the filter the company inclusion produces, then walks the rows it lets through.
void BM_FilterWalk(benchmark::State& state) {
    auto table = FilledTable();
    table->SetIndexFieldNames("GRUPO;CODIGO");
    table->SetFiltered(true);
    TField* value = table->FieldByName("VALOR");
    for (auto _ : state) {
        table->SetFilter("(CODIGO IN (1, 3, 7, 90000) OR CODIGO >=  5000 and CODIGO <=  60000) and NOME like 'Empresa 1%'");
        double sum = 0;
        for (table->First(); !table->Eof(); table->Next()) sum += value->AsFloat();
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_FilterWalk)->Unit(benchmark::kMillisecond);

// The reports' main loop: walk every row reading a few fields, in store order or in index order.
void BM_WalkReadingFields(benchmark::State& state) {
    auto table = FilledTable();
    table->SetIndexFieldNames(state.range(0) ? "GRUPO;CODIGO" : "");
    TField* group = table->FieldByName("GRUPO");
    TField* value = table->FieldByName("VALOR");
    for (auto _ : state) {
        double sum = 0;
        for (table->First(); !table->Eof(); table->Next()) sum += group->AsInteger() + value->AsFloat();
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_WalkReadingFields)->ArgName("indexed")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
