/*
 * Fills COMPLEXIDADEEMPRESADPTO from a fixed seed. Each demo company not excluded by SemAvaliacao
 * gets a row for each department with an 80% chance, and the row's complexity is drawn from a
 * short list.
 */
#include "db/ComplexidadeDemo.h"

#include <array>

#include "db/CadastroDemo.h"
#include "db/ComandoSqlite.h"
#include "db/GeradorAleatorio.h"

namespace {

// 1.0 appears twice, so it is drawn 2 times in 6 and each other value 1 time in 6.
constexpr std::array kComplexidades{0.75, 1.0, 1.0, 1.25, 1.5, 2.0};

// Companies whose complexity was never assessed: the cost table leaves them unweighted.
bool SemAvaliacao(int empresa) { return empresa % 7 == 0; }

}  // namespace

void GravarComplexidadesDemo(sqlite3* db) {
    GeradorAleatorio gerador(0x434F4D504C455849ULL);
    ComandoSqlite comando(db,
                          "INSERT INTO COMPLEXIDADEEMPRESADPTO (CODIGOEMPRESA, CODIGODPTOESCRIT, COMPLEXIDADE) "
                          "VALUES (?, ?, ?)");
    for (const auto& empresa : kEmpresasDemo) {
        if (SemAvaliacao(empresa.codigo)) {
            continue;
        }
        for (const auto& departamento : kDepartamentosDemo) {
            if (gerador.Chance(80)) {
                comando.Vincular(1, empresa.codigo).Vincular(2, departamento.codigo);
                comando.Vincular(3, gerador.Escolher(kComplexidades)).Executar();
            }
        }
    }
}
