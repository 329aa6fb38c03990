/*
 * Writes the demo office's master data from the constant tables into SQLite, each table through
 * one prepared ComandoSqlite that is rebound and executed once per row. Centavos are bound as
 * reais through EmReais and dates as ISO text through DataISO. GravarCadastrosDemo fixes the
 * order: companies, users, departments, then cost accounts.
 */
#include "db/CadastroDemo.h"

#include <algorithm>

#include "db/CalendarioDemo.h"
#include "db/ComandoSqlite.h"

namespace {

// The cost per hour in force today: the user's latest history row.
int64_t CustoHoraAtual(int usuario) {
    // Keeps the row with the latest date among the user's entries, and the strict comparison keeps
    // the first of two equal dates. A user without rows gets 0. User 2's rows for 2024-01-02,
    // 2025-05-01 and 2025-09-01 give 9500.
    const HistoricoCustoDemo* atual = nullptr;
    for (const auto& historico : kHistoricoCustoDemo) {
        if (historico.usuario == usuario && (!atual || historico.data > atual->data)) {
            atual = &historico;
        }
    }
    return atual ? atual->centavosPorHora : 0;
}

void GravarEmpresas(sqlite3* db) {
    ComandoSqlite empresa(db, "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (?, ?)");
    for (const auto& e : kEmpresasDemo) {
        empresa.Vincular(1, e.codigo).Vincular(2, e.nome).Executar();
    }
    ComandoSqlite estab(db, "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, APELIDOESTAB) VALUES (?, ?, ?)");
    for (const auto& e : kEstabsDemo) {
        estab.Vincular(1, e.empresa).Vincular(2, e.codigo).Vincular(3, e.apelido).Executar();
    }
    ComandoSqlite margem(db, "INSERT INTO CFGEMPRESAORG (CODIGOEMPRESA, MARGEMLUCRO) VALUES (?, ?)");
    for (const auto& m : kMargensDemo) {
        margem.Vincular(1, m.empresa).Vincular(2, m.margem).Executar();
    }
}

void GravarUsuarios(sqlite3* db) {
    ComandoSqlite usuario(db, "INSERT INTO USUARIO (CODIGOUSUARIO, NOMEUSUARIO, NOMEUSUARIOCOMPL, CUSTOHORA) VALUES (?, ?, ?, ?)");
    for (const auto& u : kUsuariosDemo) {
        usuario.Vincular(1, u.codigo).Vincular(2, u.nome).Vincular(3, u.nomeCompleto);
        // USUARIO's CUSTOHORA takes only the latest rate in reais, 95.0 for user 2, while every
        // dated rate goes to USUARIOHISTORICO below.
        usuario.Vincular(4, EmReais(CustoHoraAtual(u.codigo))).Executar();
    }
    ComandoSqlite historico(db, "INSERT INTO USUARIOHISTORICO (CODIGOUSUARIO, DATAHISTORICO, CUSTOHORA) VALUES (?, ?, ?)");
    for (const auto& h : kHistoricoCustoDemo) {
        historico.Vincular(1, h.usuario).Vincular(2, DataISO(h.data)).Vincular(3, EmReais(h.centavosPorHora)).Executar();
    }
}

void GravarDepartamentos(sqlite3* db) {
    // Centres go in before the departments that name them, and departments before the activities,
    // all under kCodigoEscritorio.
    ComandoSqlite centro(db, "INSERT INTO CENTROCUSTO (CODIGOEMPRESA, CODIGOCENTROCUSTO, DESCRCENTROCUSTO) VALUES (?, ?, ?)");
    for (const auto& c : kCentrosCustoDemo) {
        centro.Vincular(1, kCodigoEscritorio).Vincular(2, c.codigo).Vincular(3, c.descricao).Executar();
    }
    ComandoSqlite departamento(db,
                               "INSERT INTO DEPARTAMENTOESCRIT (CODIGODPTOESCRIT, DESCRDPTOESCRIT, CODIGOEMPRESA, "
                               "CODIGOCENTROCUSTO) VALUES (?, ?, ?, ?)");
    for (const auto& d : kDepartamentosDemo) {
        departamento.Vincular(1, d.codigo).Vincular(2, d.descricao).Vincular(3, kCodigoEscritorio);
        departamento.Vincular(4, d.centroCusto).Executar();
    }
    ComandoSqlite atividade(db, "INSERT INTO ATIVIDADE (CODIGOATIVIDADE, DESCRATIVIDADE, CODIGODPTOESCRIT) VALUES (?, ?, ?)");
    for (const auto& a : kAtividadesDemo) {
        atividade.Vincular(1, a.codigo).Vincular(2, a.descricao).Vincular(3, a.departamento).Executar();
    }
}

void GravarContasCusto(sqlite3* db) {
    ComandoSqlite conta(db,
                        "INSERT INTO CUSTOESCRIT (CODIGOCUSTOESCRIT, CLASSIFCUSTOESCRIT, DESCRCUSTOESCRIT, "
                        "TIPOCUSTOESCRIT, VALORCUSTO, CODIGODPTOESCRIT) VALUES (?, ?, ?, ?, ?, ?)");
    for (const auto& c : kContasCustoDemo) {
        conta.Vincular(1, c.codigo).Vincular(2, c.classificacao).Vincular(3, c.descricao).Vincular(4, c.tipo);
        // Groups carry no monthly amount and pass an empty optional, while items are converted, so
        // 4680000 centavos becomes 46800.0.
        const std::optional<double> valor = c.centavosMes ? std::optional(EmReais(*c.centavosMes)) : std::nullopt;
        conta.Vincular(5, valor).Vincular(6, c.departamento).Executar();
    }
}

}  // namespace

bool TrabalhaNoDia(const UsuarioDemo& usuario, std::chrono::year_month_day dia) {
    using namespace std::chrono;
    // A user counts as hired on any day on or after one of their history dates. User 6, whose only
    // row is 2025-03-10, works from that day on.
    const bool admitido = std::any_of(kHistoricoCustoDemo.begin(), kHistoricoCustoDemo.end(), [&](const auto& h) {
        return h.usuario == usuario.codigo && h.data <= dia;
    });
    if (!admitido || !usuario.ferias) {
        return admitido;
    }
    // The vacation is placed in the queried day's own year and spans fourteen days from its start.
    // User 1's July 7 makes 2025-07-07 through 2025-07-20 days off, and 2025-07-21 a working day
    // again.
    const sys_days inicioFerias{dia.year() / usuario.ferias->month() / usuario.ferias->day()};
    return sys_days{dia} < inicioFerias || sys_days{dia} >= inicioFerias + days{14};
}

void GravarCadastrosDemo(sqlite3* db) {
    GravarEmpresas(db);
    GravarUsuarios(db);
    GravarDepartamentos(db);
    GravarContasCusto(db);
}
