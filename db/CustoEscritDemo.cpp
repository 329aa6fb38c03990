/*
 * Writes the office's fixed monthly costs (CUSTOESCRITFIXO) and its daily variable costs charged
 * to client companies (CUSTOESCRITAPONT). Each writer uses its own seeded generator, so the rows
 * come out the same on every run. Amounts are worked out in whole centavos and go through EmReais
 * only when they are bound.
 */
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "db/CalendarioDemo.h"
#include "db/ComandoSqlite.h"
#include "db/MovimentoDemo.h"
#include "db/SorteioDemo.h"

using namespace std::chrono;

namespace {

// Raises an amount by porMil thousandths and rounds half up, for example 10000 at 50 gives
// (10000*1050+500)/1000 = 10500, and at -30 gives 9700.
int64_t AplicarPorMil(int64_t centavos, int64_t porMil) { return (centavos * (1000 + porMil) + 500) / 1000; }

// The readjustment applies from mesReajuste on, and 0 means none. An oscillation of up to
// oscilacaoPercentual percent either way follows, converted to thousandths, and December doubling
// comes last. Example: 100000 with 60 per mil from month 7, no oscillation, doubling in December
// gives 106000 and then 212000. The generator is drawn from only when there is oscillation, so
// changing that field shifts every later draw.
int64_t ValorNoMes(GeradorAleatorio& gerador, const CustoFixoDemo& custo, unsigned mes) {
    int64_t valor = custo.centavos;
    if (custo.mesReajuste != 0 && mes >= custo.mesReajuste) {
        valor = AplicarPorMil(valor, custo.reajustePorMil);
    }
    if (custo.oscilacaoPercentual != 0) {
        valor = AplicarPorMil(valor, 10 * gerador.Entre(-custo.oscilacaoPercentual, custo.oscilacaoPercentual));
    }
    return custo.dobraEmDezembro && mes == 12 ? 2 * valor : valor;
}

// The activity and department a variable cost is charged to: usually an activity of the
// department that incurs the account; without activity, the department or none.
struct DestinoCusto {
    std::optional<int> atividade;
    std::optional<int> departamento;
};

// A cost goes to an activity, with the activity's department, 75% of the time when the account has
// a department and 60% otherwise. Half of the remaining draws get no destination. The rest name
// the account's department, or a random one when the account has none.
DestinoCusto SortearDestino(GeradorAleatorio& gerador, const SorteioDemo& sorteio, const CustoVariavelDemo& custo) {
    if (gerador.Chance(custo.departamento ? 75 : 60)) {
        const int atividade = sorteio.AtividadeDoDepartamento(gerador, custo.departamento);
        return {atividade, SorteioDemo::DepartamentoDaAtividade(atividade)};
    }
    if (gerador.Chance(50)) {
        return {std::nullopt, std::nullopt};
    }
    return {std::nullopt, custo.departamento ? *custo.departamento : gerador.Escolher(kDepartamentosDemo).codigo};
}

}  // namespace

void GravarCustosFixosDemo(sqlite3* db) {
    GeradorAleatorio gerador(0x435553544F464958ULL);
    ComandoSqlite comando(db,
                          "INSERT INTO CUSTOESCRITFIXO (DATACUSTO, CODIGOCUSTOESCRIT, CODIGODPTOESCRIT, VALORCUSTO) "
                          "VALUES (?, ?, ?, ?)");
    for (unsigned mes = 1; mes <= 12; ++mes) {
        const std::string competencia = DataISO(kAnoDemo / month{mes} / 1);
        for (const auto& custo : kCustosFixosDemo) {
            // Costs that start later in the year take no generator draws in the months before they
            // start.
            if (mes < custo.mesInicio) {
                continue;
            }
            const double valor = EmReais(ValorNoMes(gerador, custo, mes));
            comando.Vincular(1, competencia).Vincular(2, custo.conta).Vincular(3, custo.departamento);
            comando.Vincular(4, valor).Executar();
        }
    }
}

void GravarCustosVariaveisDemo(sqlite3* db, int escala) {
    GeradorAleatorio gerador(0x4355535441504F4EULL);
    const SorteioDemo sorteio;
    std::vector<int> pesos;
    for (const auto& custo : kCustosVariaveisDemo) {
        pesos.push_back(custo.peso);
    }
    // Accounts are drawn in proportion to peso; the returned position indexes kCustosVariaveisDemo
    // directly.
    const SorteioPonderado contas(pesos);
    ComandoSqlite comando(db,
                          "INSERT INTO CUSTOESCRITAPONT (DATACUSTO, CODIGOEMPRESA, CODIGOCUSTOESCRIT, CODIGODPTOESCRIT, "
                          "CODIGOATIVIDADE, TOTALCUSTO) VALUES (?, ?, ?, ?, ?, ?)");
    for (const auto& dia : DiasUteisDoAno()) {
        const std::string data = DataISO(dia);
        // Two to six entries per working day, multiplied by the scale, so scale 3 gives 6 to 18.
        for (auto lancamentos = gerador.Entre(2, 6) * escala; lancamentos > 0; --lancamentos) {
            const auto& custo = kCustosVariaveisDemo[contas.Sortear(gerador)];
            const int empresa = sorteio.Cliente(gerador, dia.month());
            const auto destino = SortearDestino(gerador, sorteio, custo);
            const double valor = EmReais(gerador.Entre(custo.minimoCentavos, custo.maximoCentavos));
            comando.Vincular(1, data).Vincular(2, empresa).Vincular(3, custo.conta);
            comando.Vincular(4, destino.departamento).Vincular(5, destino.atividade).Vincular(6, valor).Executar();
        }
    }
}
