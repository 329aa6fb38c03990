/*
 * Builds the whole demo database inside one transaction. It creates the schema, calls each writer
 * in a fixed order and commits at the end.
 */
#include "db/DemoDatabase.h"

#include "db/AtaSocioDemo.h"
#include "db/CadastroDemo.h"
#include "db/ComandoSqlite.h"
#include "db/ComplexidadeDemo.h"
#include "db/HonorarioDemo.h"
#include "db/DocumentoDemo.h"
#include "db/EstoqueContatoDemo.h"
#include "db/LancamentoDemo.h"
#include "db/MovimentoDemo.h"
#include "db/SchemaText.h"
#include "db/CamposTarefaDemo.h"
#include "db/TarefaDemo.h"
#include "db/TreinamentoDemo.h"
#include "platform/util/Classes.h"

namespace DemoDatabase {

void CriarEsquema(sqlite3* db) { ExecutarSqlite(db, kSchemaSql); }

void Gravar(sqlite3* db, int scale) {
    // The scale is checked before any statement runs, so an invalid value writes nothing.
    if (scale < 1) {
        throw Exception("Escala inválida: " + std::to_string(scale));
    }
    // A new file that is deleted on failure needs no journal.
    ExecutarSqlite(db, "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; BEGIN");
    // The order matters. GravarCamposTarefaDemo updates rows written by GravarTarefasDemo, and
    // GravarDocumentosDemo updates establishments written by GravarCadastrosDemo.
    CriarEsquema(db);
    GravarCadastrosDemo(db);
    GravarTempoUsoDemo(db, scale);
    GravarImpressoesDemo(db, scale);
    GravarCustosFixosDemo(db);
    GravarCustosVariaveisDemo(db, scale);
    GravarComplexidadesDemo(db);
    GravarLancamentosDemo(db);
    GravarTarefasDemo(db);
    GravarCamposTarefaDemo(db);
    GravarHonorariosDemo(db);
    GravarDocumentosDemo(db);
    GravarEstoqueContatosDemo(db);
    GravarAtasSociosDemo(db);
    GravarTreinamentoDemo(db, scale);
    // If a writer throws, this commit is never reached and the transaction stays open.
    ExecutarSqlite(db, "COMMIT");
}

}  // namespace DemoDatabase
