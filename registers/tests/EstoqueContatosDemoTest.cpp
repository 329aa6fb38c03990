// The stock, invoice, contact and activity reports on the demo database: their figures
// recomputed with SQL, and all seven printed through `vlum print` in both formats.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/util/SysUtils.h"
#include "registers/tests/SecoesImpressas.h"
#include "tests/support/DemoDatabaseSuite.h"

namespace {

// One number per row of the first column of a statement, as the reports print it.
std::vector<std::string> Valores(const std::string& consulta, const std::string& mascara) {
    // Each first-column value is read as a float and formatted with the report's mask, so the
    // checks compare strings exactly as printed, e.g. "#,##0.00" giving "1,234.50".
    auto dados = Nutildb::ExecutarSQL(consulta);
    std::vector<std::string> valores;
    for (; !dados->Eof(); dados->Next()) valores.push_back(FormatFloat(mascara, dados->Fields(0)->AsFloat()));
    return valores;
}

}  // namespace

// The suite supplies the demo database at path_ for both the SQL checks and the vlum runs.
class RegistrosNoDemo : public DemoDatabaseSuite {};

TEST_F(RegistrosNoDemo, StockBalancesMatchTheMovements) {
    // pListarZerado 1 prints every material, zero balances included, so the printed list lines up
    // with the SQL over all MATLESCRIT rows by code: entries minus requisitions, each sum taken as
    // 0 when a material has none.
    const auto secoes = SecoesImpressas("vLumORPosicaoEstoque", {{"pDataEmissao", "31/12/2025"}, {"pListarZerado", "1"}});
    EXPECT_EQ(ValoresImpressos(secoes, 8, "pSaldo"),
              Valores("select coalesce((select sum(I.QTDEMATLCONV) from ITEMNEESCRIT I where I.CODIGOMATLESCRIT = "
                      "M.CODIGOMATLESCRIT), 0) - coalesce((select sum(R.QTDEMATL) from REQITEMESTALMOX R where "
                      "R.CODIGOMATLESCRIT = M.CODIGOMATLESCRIT), 0) from MATLESCRIT M order by M.CODIGOMATLESCRIT",
                      "#,###,##0.00"));
}

TEST_F(RegistrosNoDemo, OpeningBalancesMatchTheMovementsBeforeTheDate) {
    const auto secoes = SecoesImpressas("vLumORMovimentoEstoque", {{"pDataIni", "01/03/2025"}});
    // Section 9 carries the balance before 01/03/2025, printed only for materials moved on or
    // after that date; the SQL keeps the same materials with two exists clauses and formats with
    // nine decimals.
    EXPECT_EQ(ValoresImpressos(secoes, 9, "pSaldoAnterior"),
              Valores("select coalesce((select sum(I.QTDEMATLCONV) from ITEMNEESCRIT I join NOTAENTRESCRIT N on "
                      "(N.CODIGOPESSOA = I.CODIGOPESSOA and N.NUMERONE = I.NUMERONE and N.SERIENE = I.SERIENE) where "
                      "I.CODIGOMATLESCRIT = M.CODIGOMATLESCRIT and date(N.DATAENTRADANE) < '2025-03-01'), 0) - "
                      "coalesce((select sum(R.QTDEMATL) from REQITEMESTALMOX R join REQESTALMOX Q on (Q.NUMEROREQEST = "
                      "R.NUMEROREQEST) where R.CODIGOMATLESCRIT = M.CODIGOMATLESCRIT and Q.DATAREQ < '2025-03-01'), 0) "
                      "from MATLESCRIT M where exists (select 1 from ITEMNEESCRIT I join NOTAENTRESCRIT N on "
                      "(N.CODIGOPESSOA = I.CODIGOPESSOA and N.NUMERONE = I.NUMERONE and N.SERIENE = I.SERIENE) where "
                      "I.CODIGOMATLESCRIT = M.CODIGOMATLESCRIT and date(N.DATAENTRADANE) >= '2025-03-01') or exists "
                      "(select 1 from REQITEMESTALMOX R join REQESTALMOX Q on (Q.NUMEROREQEST = R.NUMEROREQEST) where "
                      "R.CODIGOMATLESCRIT = M.CODIGOMATLESCRIT and Q.DATAREQ >= '2025-03-01') order by "
                      "M.CODIGOMATLESCRIT",
                      "#0.000000000"));
}

TEST_F(RegistrosNoDemo, InvoiceTotalsMatchTheTables) {
    const auto secoes = SecoesImpressas("vLumORItemNEEscrit", {});
    // Each sum yields a single row, so the totals section 11 must print exactly once with matching
    // values.
    EXPECT_EQ(ValoresImpressos(secoes, 11, "pTotalNotas"), Valores("select sum(VALORNE) from NOTAENTRESCRIT", "#,##0.00"));
    EXPECT_EQ(ValoresImpressos(secoes, 11, "pTotalItens"), Valores("select sum(TOTALMATL) from ITEMNEESCRIT", "#,##0.00"));
}

TEST_F(RegistrosNoDemo, ActivitiesPerDepartmentMatchTheTable) {
    const auto secoes = SecoesImpressas("vLumORAtividade", {{"pTipoRel", "1"}, {"pOrdem", "0"}});
    std::vector<std::string> contagem;
    // Each section 9 opens a new department count at "0" and each following section 8 adds one to
    // it, so this relies on a section 9 printing before the first section 8.
    for (const SecaoImpressa& secao : secoes) {
        if (secao.secao == 9) contagem.push_back("0");
        if (secao.secao == 8) contagem.back() = IntToStr(StrToInt(contagem.back()) + 1);
    }
    std::vector<std::string> esperado;
    // Activities with no department are left out of the expected counts, and departments are
    // ordered by code as the report groups them.
    for (const std::string& valor : Valores("select count(*) from ATIVIDADE where CODIGODPTOESCRIT is not null group by "
                                            "CODIGODPTOESCRIT order by CODIGODPTOESCRIT",
                                            "0"))
        esperado.push_back(valor);
    EXPECT_EQ(contagem, esperado);
}

TEST_F(RegistrosNoDemo, AllSevenPrintInBothFormats) {
    const std::vector<std::pair<std::string, std::string>> relatorios = {
        {"vLumORPosicaoEstoque", "-p pDataEmissao=31/12/2025"},
        {"vLumOREstoqueMaximo", "-p pTipoEstoque=1"},
        {"vLumORMovimentoEstoque", "-p pDataIni=01/03/2025"},
        {"vLumORItemNEEscrit", ""},
        {"vLumORContatoHistorico", ""},
        {"vLumORContato", ""},
        {"vLumORAtividade", "-p pTipoRel=2"}};
    // Every report needs only its listed parameters to run, once as text and once as a transcript.
    for (const auto& [plugin, parametros] : relatorios) {
        SCOPED_TRACE(plugin);
        const std::string base = "print " + plugin + " --db " + path_ + " " + parametros;
        const SaidaVlum texto = ExecutarVlum(base + " --format text");
        EXPECT_EQ(texto.status, 0) << texto.erro;
        EXPECT_FALSE(texto.saida.empty());
        const SaidaVlum transcricao = ExecutarVlum(base + " --format transcript");
        EXPECT_EQ(transcricao.status, 0) << transcricao.erro;
        // The transcript is parsed one JSON line at a time, and sections other than 1 are counted;
        // a last line without a newline ends the loop through fim being npos.
        size_t secoes = 0;
        for (size_t inicio = 0; inicio < transcricao.saida.size();) {
            const size_t fim = transcricao.saida.find('\n', inicio);
            const auto linha = nlohmann::json::parse(transcricao.saida.substr(inicio, fim - inicio));
            if (linha.contains("section") && linha["section"] != 1) ++secoes;
            inicio = fim == std::string::npos ? transcricao.saida.size() : fim + 1;
        }
        EXPECT_GT(secoes, 0u);
    }
}
