// The per-user apportionment of the office's own time and the month columns of the hours
// listings, on hand-made data sets.

#include <gtest/gtest.h>

// The hours plug-ins compile these routines in; so does this test.
#include "statistics/shared/ColunasMeses.h"
#include "statistics/shared/RateioHorasUsuario.h"

namespace {

// Builds an in-memory data set with the fields in the given order and appends each row as it is,
// so every row's values must follow that field order and its types.
std::unique_ptr<TnClientDataSet> tabela(const std::vector<std::pair<std::string, TFieldType>>& campos,
                                        const std::vector<std::vector<Variant>>& linhas) {
    auto dados = std::make_unique<TnClientDataSet>();
    for (const auto& [nome, tipo] : campos) dados->FieldDefs().Add(nome, tipo);
    dados->CreateDataSet();
    for (const auto& linha : linhas) dados->AppendRecord(linha);
    return dados;
}

// Office time per user and month: user, year, month, seconds; the carry starts at 0.
std::unique_ptr<TnClientDataSet> tempoGlobal(const std::vector<std::vector<Variant>>& linhas) {
    // Each row gets a fifth value of 0.0 for Saldo, so every user starts with no carried fraction
    // while callers give only user, year, month and seconds.
    std::vector<std::vector<Variant>> comSaldo = linhas;
    for (auto& linha : comSaldo) linha.emplace_back(0.0);
    return tabela({{"CODIGOUSUARIO", TFieldType::ftInteger},
                   {"ANO", TFieldType::ftInteger},
                   {"MES", TFieldType::ftInteger},
                   {"TEMPOUSO", TFieldType::ftInteger},
                   {"Saldo", TFieldType::ftFloat}},
                  comSaldo);
}

std::unique_ptr<TnClientDataSet> tempoNaoGlobal(const std::vector<std::vector<Variant>>& linhas) {
    return tabela({{"CODIGOUSUARIO", TFieldType::ftInteger},
                   {"ANO", TFieldType::ftInteger},
                   {"MES", TFieldType::ftInteger},
                   {"TEMPOUSO", TFieldType::ftInteger}},
                  linhas);
}

// Builds the list in the shape CarregarEmpresasRateio gives it: one CodigoEmpresa row per code,
// indexed by the code, with Numero as the count the office time is divided by. An empty vector
// gives a list of none.
TnEmpresasRateio empresasRateio(const std::vector<int>& codigos) {
    std::vector<std::vector<Variant>> linhas;
    for (int codigo : codigos) linhas.push_back({codigo});
    TnEmpresasRateio empresas;
    // release hands the built data set over to Empresas, so it outlives the unique_ptr that tabela
    // returned.
    empresas.Empresas.reset(tabela({{"CodigoEmpresa", TFieldType::ftInteger}}, linhas).release());
    empresas.Empresas->SetIndexFieldNames("CodigoEmpresa");
    empresas.Numero = static_cast<int>(codigos.size());
    return empresas;
}

// Reads the user's carry. FindKey with the user alone matches on the first field of the
// user-year-month index, which stands on the user's earliest month, the row that holds Saldo.
double saldo(TnClientDataSet& global, int usuario) {
    IndexarTempoPorUsuario(global);
    EXPECT_TRUE(global.FindKey({usuario}));
    return global.FieldByName("Saldo")->AsFloat();
}

}  // namespace

// Rule 1: 900 office seconds over 5400 client seconds gives 1/6. Company 10 gets 3600 + 600 = 4200
// and company 20 gets 1800 + 300 = 2100. Both are whole, so the carry stays 0.
TEST(MonthlyUserHoursApportionment, ProportionalRuleGivesEachCompanyTheUsersOfficeTimeByItsOwnTime) {
    auto global = tempoGlobal({{1, 2025, 1, 900}});
    auto naoGlobal = tempoNaoGlobal({{1, 2025, 1, 5400}});
    TnEmpresasRateio nenhuma;
    TnRateioHorasUsuario rateio(TnTipoRateioTempoUso::ttrHorasCadaEmpresa, *global, *naoGlobal, nenhuma);
    EXPECT_DOUBLE_EQ(rateio.CalcularTempoRateado(3600, 10, 1, 2025, 1), 4200);
    EXPECT_DOUBLE_EQ(rateio.CalcularTempoRateado(1800, 20, 1, 2025, 1), 2100);
    // No client time of the user that month, or no office time: nothing to add.
    EXPECT_DOUBLE_EQ(rateio.ProporcaoHorasGlobais(1, 2025, 2), 0);
    // User 2 has client time in January but no office row, so the ratio is 0.
    EXPECT_DOUBLE_EQ(rateio.ProporcaoHorasGlobais(2, 2025, 1), 0);
    EXPECT_DOUBLE_EQ(saldo(*global, 1), 0);
}

// 1000 office seconds over 3 companies is 333.3333 each. Each company gets 333 while the carry
// grows to 0.3333, 0.6666 and 0.9999. Then February's 0.9999 + 333.3333 = 334.3332 gives 334 and
// leaves a carry of 0.3332.
TEST(MonthlyUserHoursApportionment, EqualSharesCarryTheFractionsOfTheUser) {
    auto global = tempoGlobal({{5, 2025, 1, 1000}, {5, 2025, 2, 1000}});
    auto naoGlobal = tempoNaoGlobal({});
    TnEmpresasRateio empresas = empresasRateio({1, 2, 3});
    TnRateioHorasUsuario rateio(TnTipoRateioTempoUso::ttrTotalEmpresas, *global, *naoGlobal, empresas);
    for (int empresa : {1, 2, 3}) EXPECT_DOUBLE_EQ(rateio.CalcularTempoRateado(0, empresa, 5, 2025, 1), 333) << empresa;
    EXPECT_NEAR(saldo(*global, 5), 0.9999, 1e-9);
    EXPECT_DOUBLE_EQ(rateio.CalcularTempoRateado(0, 1, 5, 2025, 2), 334);
    EXPECT_NEAR(saldo(*global, 5), 0.3332, 1e-9);
    // A company outside the list gets no share, and its own time still passes the carry.
    EXPECT_DOUBLE_EQ(rateio.HorasGlobaisPorEmpresa(9, 5, 2025, 1), 0);
    // 100 + 0.3332 gives the whole 100 and leaves the carry at 0.3332.
    EXPECT_DOUBLE_EQ(rateio.CalcularTempoRateado(100, 9, 5, 2025, 1), 100);
    EXPECT_NEAR(saldo(*global, 5), 0.3332, 1e-9);
}

TEST(MonthlyUserHoursApportionment, UserWithoutOfficeTimeKeepsTheSecondsAsTheyAre) {
    auto global = tempoGlobal({{5, 2025, 1, 1000}});
    auto naoGlobal = tempoNaoGlobal({});
    TnEmpresasRateio empresas = empresasRateio({1});
    TnRateioHorasUsuario rateio(TnTipoRateioTempoUso::ttrTotalEmpresasMargemLucro, *global, *naoGlobal, empresas);
    // User 6 has no office row, so AplicarSaldoUsuario neither rounds nor carries, and 10.75 comes
    // back as it went in.
    EXPECT_DOUBLE_EQ(rateio.AplicarSaldoUsuario(6, 10.75), 10.75);
    // The test expects a negative time for such a user to come out as 0, not as -30.
    EXPECT_DOUBLE_EQ(rateio.CalcularTempoRateado(-30, 1, 6, 2025, 1), 0);
}

TEST(MonthlyUserHoursApportionment, RuleTextOutsideTheThreeRulesIsTheProportionalRule) {
    const std::vector<std::pair<std::string, TnTipoRateioTempoUso>> casos = {
        {"", TnTipoRateioTempoUso::ttrHorasCadaEmpresa},     {"1", TnTipoRateioTempoUso::ttrHorasCadaEmpresa},
        {"2", TnTipoRateioTempoUso::ttrTotalEmpresas},       {" 3 ", TnTipoRateioTempoUso::ttrTotalEmpresasMargemLucro},
        {"0", TnTipoRateioTempoUso::ttrHorasCadaEmpresa},    {"4", TnTipoRateioTempoUso::ttrHorasCadaEmpresa},
        {"dois", TnTipoRateioTempoUso::ttrHorasCadaEmpresa}, {"-2", TnTipoRateioTempoUso::ttrHorasCadaEmpresa}};
    // LerTipoRateioTempoUso falls back to 1 through StrToIntDef, so empty, non-numeric, zero,
    // negative and out-of-range texts all give the proportional rule. The padded " 3 " is expected
    // to still read as 3.
    for (const auto& [texto, forma] : casos) EXPECT_EQ(LerTipoRateioTempoUso(texto), forma) << "'" << texto << "'";
}

// The expected texts show several rules. Halves go to the even second (2.5 gives 2, 3.5 gives 4),
// and 666.67 rounds to 667, which is 0:11:07. Hours do not wrap at 24: 360060 s is 100:01:00. Zero
// or negative seconds show as 0:00:00 even without seconds.
TEST(MonthlyUserHoursColumns, TimeTextRoundsToWholeSecondsAndShowsZeroWithSeconds) {
    const std::vector<std::tuple<double, bool, std::string>> casos = {
        {0, true, "0:00:00"},       {0, false, "0:00:00"},     {-5, false, "0:00:00"},
        {4200, true, "1:10:00"},    {4200, false, "1:10"},     {666.67, true, "0:11:07"},
        {2.5, true, "0:00:02"},     {3.5, true, "0:00:04"},    {360059.6, true, "100:01:00"}};
    for (const auto& [segundos, comSegundos, texto] : casos)
        EXPECT_EQ(FormatarTempo(segundos, comSegundos), texto) << segundos << " " << comSegundos;
}

TEST(MonthlyUserHoursColumns, MonthIndexCountsFromTheStartMonthAcrossTheYearAndStaysInThePeriod) {
    TkpxReport report;
    TkpxBaseDll relatorio(&report);
    // November 2024 to October 2025 is 12 months. Counting from the start, January 2025 is index 2
    // and October 2025 is index 11. The days of both dates play no part.
    TnColunasMeses colunas(relatorio, EncodeDate(2024, 11, 15), EncodeDate(2025, 10, 3));
    EXPECT_EQ(colunas.NumeroMeses(), 12);
    EXPECT_EQ(colunas.IndiceMes(2024, 11), 0);
    EXPECT_EQ(colunas.IndiceMes(2025, 1), 2);
    EXPECT_EQ(colunas.IndiceMes(2025, 10), 11);
    // A month just after the end or just before the start throws instead of giving 12 or -1.
    EXPECT_THROW(colunas.IndiceMes(2025, 11), Exception);
    EXPECT_THROW(colunas.IndiceMes(2024, 10), Exception);
}
