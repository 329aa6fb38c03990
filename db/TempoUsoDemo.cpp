/*
 * Writes the demo time records. For each working day and each user working that day, the day is
 * split into entries whose seconds add up to about the user's daily minutes, and each entry is
 * booked to a drawn company and activity. One fixed-seed generator feeds both the split and the
 * draws, so the rows repeat only while the order of draws is kept.
 */
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "db/CalendarioDemo.h"
#include "db/ComandoSqlite.h"
#include "db/MovimentoDemo.h"
#include "db/SorteioDemo.h"

namespace {

// Splits the user's working day into entries: about a dozen per full day, times escala, whose
// durations add up to roughly the user's daily time.
void DividirJornada(GeradorAleatorio& gerador, const UsuarioDemo& usuario, int escala, std::vector<int>& segundos) {
    // With 480 minutes a day and a draw of 13, this gives 13 entries times escala. With 240
    // minutes it gives 6 by integer division, and a count that rounds to zero still gives one.
    const int64_t entradas = std::max<int64_t>(1, gerador.Entre(11, 15) * usuario.minutosPorDia / 480) * escala;
    // The day's total is the user's minutes in seconds, varied from 90% to 110%; 480 minutes with
    // a draw of 105 gives 30240 seconds.
    const int64_t jornada = int64_t{usuario.minutosPorDia} * 60 * gerador.Entre(90, 110) / 100;
    std::vector<int64_t> pesos;
    int64_t totalPesos = 0;
    for (int64_t i = 0; i < entradas; ++i) {
        totalPesos += pesos.emplace_back(gerador.Entre(2, 12));
    }
    segundos.clear();
    for (const int64_t peso : pesos) {
        // Each entry gets its weight's share of the total. Integer division drops remainders, so
        // the sum can fall a few seconds short, and any share below one second is raised to 1.
        segundos.push_back(static_cast<int>(std::max<int64_t>(1, jornada * peso / totalPesos)));
    }
}

}  // namespace

void GravarTempoUsoDemo(sqlite3* db, int escala) {
    GeradorAleatorio gerador(0x54454D504F55534FULL);
    const SorteioDemo sorteio;
    ComandoSqlite comando(db,
                          "INSERT INTO TEMPOUSO (CODIGOUSUARIO, CODIGOEMPRESA, CODIGOATIVIDADE, DATAUSO, TEMPOUSO) "
                          "VALUES (?, ?, ?, ?, ?)");
    std::vector<int> duracoes;
    for (const auto& dia : DiasUteisDoAno()) {
        const std::string data = DataISO(dia);
        for (const auto& usuario : kUsuariosDemo) {
            if (!TrabalhaNoDia(usuario, dia)) {
                continue;
            }
            DividirJornada(gerador, usuario, escala, duracoes);
            for (const int segundos : duracoes) {
                const int empresa = sorteio.EmpresaDoUsuario(gerador, usuario, dia.month());
                const auto atividade = sorteio.AtividadeDoUsuario(gerador, usuario, empresa);
                comando.Vincular(1, usuario.codigo).Vincular(2, empresa).Vincular(3, atividade);
                comando.Vincular(4, data).Vincular(5, segundos).Executar();
            }
        }
    }
}
