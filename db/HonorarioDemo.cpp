/*
 * Writes one fee row per demo company, dated the first day of its starting competence. Company 19
 * is skipped, and company 3 gets a second row in July with the fee raised by 8%.
 */
#include "db/HonorarioDemo.h"

#include "db/CadastroDemo.h"
#include "db/CalendarioDemo.h"
#include "db/ComandoSqlite.h"

namespace {

constexpr int kEmpresaSemHonorario = 19;
constexpr int kEmpresaReajustada = 3;
constexpr std::chrono::month kMesReajuste = std::chrono::July;

// A base fee plus a part per share of the office's work, in centavos.
int64_t HonorarioDaEmpresa(const EmpresaDemo& empresa) { return 45000 + 18000 * static_cast<int64_t>(empresa.peso); }

}  // namespace

void GravarHonorariosDemo(sqlite3* db) {
    ComandoSqlite comando(db, "INSERT INTO HONORARIOEMPRESA (CODIGOEMPRESA, DATAHONORARIO, VALORHONORARIO) VALUES (?, ?, ?)");
    // Amounts are kept in centavos and converted by EmReais only as they are bound.
    auto gravar = [&](int empresa, std::chrono::month mes, int64_t centavos) {
        comando.Vincular(1, empresa).Vincular(2, DataISO(kAnoDemo / mes / 1)).Vincular(3, EmReais(centavos)).Executar();
    };
    for (const auto& empresa : kEmpresasDemo) {
        if (empresa.codigo == kEmpresaSemHonorario) continue;
        // 45000 plus 18000 centavos per unit of peso, so a weight of 2 gives 81000.
        const int64_t honorario = HonorarioDaEmpresa(empresa);
        gravar(empresa.codigo, empresa.inicio, honorario);
        // A readjustment of 8% from July on.
        if (empresa.codigo == kEmpresaReajustada) gravar(empresa.codigo, kMesReajuste, honorario * 108 / 100);
    }
}
