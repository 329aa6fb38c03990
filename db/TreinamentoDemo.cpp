/*
 * Writes fixed training time for one user on the working days between two February dates, all
 * booked to the office company and one activity. No generator is used: each such day gets the same
 * four entries, repeated escala times.
 */
#include "db/TreinamentoDemo.h"

#include "db/CadastroDemo.h"
#include "db/CalendarioDemo.h"
#include "db/ComandoSqlite.h"

namespace {

constexpr int kUsuarioEmTreinamento = 6;
constexpr int kAtividadeTreinamento = 17;  // "Reuniões e treinamentos"
constexpr std::chrono::year_month_day kInicioTreinamento{kAnoDemo / std::chrono::February / 17};
constexpr std::chrono::year_month_day kFimTreinamento{kAnoDemo / std::chrono::February / 28};
// The four entries add up to 26100 seconds, or 7 hours 15 minutes, a day.
constexpr int kSegundosPorDia[] = {7200, 5400, 9000, 4500};

}  // namespace

void GravarTreinamentoDemo(sqlite3* db, int escala) {
    ComandoSqlite comando(db,
                          "INSERT INTO TEMPOUSO (CODIGOUSUARIO, CODIGOEMPRESA, CODIGOATIVIDADE, DATAUSO, TEMPOUSO) "
                          "VALUES (?, ?, ?, ?, ?)");
    for (const auto& dia : DiasUteisDoAno()) {
        // Both bounds are inclusive, so the first and last dates count when they are working days.
        if (dia < kInicioTreinamento || dia > kFimTreinamento) continue;
        for (int vez = 0; vez < escala; ++vez)
            for (const int segundos : kSegundosPorDia) {
                comando.Vincular(1, kUsuarioEmTreinamento).Vincular(2, kCodigoEscritorio).Vincular(3, kAtividadeTreinamento);
                comando.Vincular(4, DataISO(dia)).Vincular(5, segundos).Executar();
            }
    }
}
