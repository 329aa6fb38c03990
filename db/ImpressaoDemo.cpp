/*
 * Writes IMPRESSAORELAT rows from a fixed seed for each working day and each user who works that
 * day. SorteioDemo draws the company and activity from that user's own assignments.
 */
#include <string>

#include "db/CalendarioDemo.h"
#include "db/ComandoSqlite.h"
#include "db/MovimentoDemo.h"
#include "db/SorteioDemo.h"

namespace {

// Mostly short reports, some longer ones, now and then a thick one.
int Paginas(GeradorAleatorio& gerador) {
    // One draw picks the size band: 1–70 short (1–5 pages), 71–95 longer (6–30) and 96–100 thick
    // (31–120), that is 70%, 25% and 5%.
    const auto tipo = gerador.Entre(1, 100);
    return static_cast<int>(tipo <= 70 ? gerador.Entre(1, 5) : tipo <= 95 ? gerador.Entre(6, 30) : gerador.Entre(31, 120));
}

}  // namespace

void GravarImpressoesDemo(sqlite3* db, int escala) {
    GeradorAleatorio gerador(0x494D505245535341ULL);
    const SorteioDemo sorteio;
    ComandoSqlite comando(db,
                          "INSERT INTO IMPRESSAORELAT (DATAIMPRESSAO, CODIGOEMPRESA, CODIGOATIVIDADE, CODIGOUSUARIO, "
                          "QTDEPAGINA) VALUES (?, ?, ?, ?, ?)");
    for (const auto& dia : DiasUteisDoAno()) {
        const std::string data = DataISO(dia);
        for (const auto& usuario : kUsuariosDemo) {
            if (!TrabalhaNoDia(usuario, dia)) {
                continue;
            }
            // Zero to three prints per working user per day, multiplied by the scale; a zero draw
            // writes no row for that user.
            for (auto impressoes = gerador.Entre(0, 3) * escala; impressoes > 0; --impressoes) {
                const int empresa = sorteio.EmpresaDoUsuario(gerador, usuario, dia.month());
                const auto atividade = sorteio.AtividadeDoUsuario(gerador, usuario, empresa);
                comando.Vincular(1, data).Vincular(2, empresa).Vincular(3, atividade);
                comando.Vincular(4, usuario.codigo).Vincular(5, Paginas(gerador)).Executar();
            }
        }
    }
}
