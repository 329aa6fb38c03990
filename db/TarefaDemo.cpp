/*
 * Writes the demo task catalogue, its assignment to establishments and a year of task movements,
 * all from one fixed-seed generator so that each run gives the same rows. GravarTarefasDemo first
 * inserts the catalogue. For each establishment it then draws which tasks it has and who answers
 * for them, and for each assigned task it writes one movement per due month with a drawn situation
 * and recording user. A final INSERT ... SELECT copies one existing movement. The catalogue is
 * written first because the assignments and movements name its codes.
 */
#include "db/TarefaDemo.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "db/CadastroDemo.h"
#include "db/CalendarioDemo.h"
#include "db/ComandoSqlite.h"
#include "db/GeradorAleatorio.h"

namespace {

// Values written to TIPOTAREFA; titles group tasks and carry no schedule.
constexpr int kTitulo = 1;
constexpr int kTarefa = 2;

// One catalogue row, with fields in the order GravarTarefas binds them to parameters 1 through 10.
struct TarefaDemo {
    int codigo;
    const char* classificacao;
    const char* descricao;
    const char* resumo;
    int tipo;
    int periodo;         // 4 monthly, 0 undefined (annual and quarterly tasks)
    const char* meses;   // months it falls due, ";"-separated
    int dia;             // day of the month it falls due
    int vencimento;      // due date on a Saturday, Sunday or holiday: 0 none, 1 forward, 2 put off
    // Planned time in minutes, written to PREVISAOHORA unchanged.
    int previsaoMinutos;
};

// Month lists in the format MesesDaTarefa parses.
constexpr const char* kTodosOsMeses = "1;2;3;4;5;6;7;8;9;10;11;12";
constexpr const char* kTrimestral = "1;4;7;10";

// Branch 03.01 has tasks but no title of its own; title 04.01.001 has the classification of a
// task.
constexpr std::array kTarefasDemo{
    TarefaDemo{1, "01", "Obrigações Fiscais", "Fiscais", kTitulo, 0, "", 0, 0, 0},
    TarefaDemo{2, "01.01", "Tributos Federais", "Federais", kTitulo, 0, "", 0, 0, 0},
    TarefaDemo{3, "01.01.001", "Apuração do Simples Nacional (DAS)", "DAS", kTarefa, 4, kTodosOsMeses, 20, 1, 90},
    TarefaDemo{4, "01.01.002", "DCTFWeb", "DCTFWeb", kTarefa, 4, kTodosOsMeses, 15, 1, 45},
    TarefaDemo{5, "01.01.003", "EFD-Contribuições", "EFD-Contrib", kTarefa, 4, kTodosOsMeses, 10, 1, 120},
    TarefaDemo{6, "01.01.004", "IRPJ e CSLL trimestrais", "IRPJ/CSLL", kTarefa, 0, kTrimestral, 28, 1, 180},
    TarefaDemo{7, "01.02", "Tributos Estaduais", "Estaduais", kTitulo, 0, "", 0, 0, 0},
    TarefaDemo{8, "01.02.001", "Apuração do ICMS", "ICMS", kTarefa, 4, kTodosOsMeses, 9, 1, 150},
    TarefaDemo{9, "01.02.002", "GIA estadual", "GIA", kTarefa, 4, kTodosOsMeses, 16, 2, 40},
    TarefaDemo{10, "01.02.003", "Substituição tributária (ICMS-ST)", "ICMS-ST", kTarefa, 4, kTodosOsMeses, 10, 1, 60},
    TarefaDemo{11, "02", "Departamento Pessoal", "Pessoal", kTitulo, 0, "", 0, 0, 0},
    TarefaDemo{12, "02.01", "Rotinas Mensais", "Mensais", kTitulo, 0, "", 0, 0, 0},
    TarefaDemo{13, "02.01.001", "Folha de pagamento", "Folha", kTarefa, 4, kTodosOsMeses, 5, 1, 240},
    TarefaDemo{14, "02.01.002", "Guia do FGTS Digital", "FGTS", kTarefa, 4, kTodosOsMeses, 20, 1, 30},
    TarefaDemo{15, "02.01.003", "eSocial - eventos periódicos", "eSocial", kTarefa, 4, kTodosOsMeses, 15, 1, 60},
    TarefaDemo{16, "02.01.004", "Pró-labore dos sócios", "Pró-labore", kTarefa, 4, kTodosOsMeses, 5, 0, 20},
    TarefaDemo{17, "02.02", "Rotinas Anuais", "Anuais", kTitulo, 0, "", 0, 0, 0},
    TarefaDemo{18, "02.02.001", "Décimo terceiro salário", "13º salário", kTarefa, 0, "11;12", 20, 1, 180},
    TarefaDemo{19, "02.02.002", "Informe de rendimentos", "Informe rend.", kTarefa, 0, "2", 27, 1, 90},
    TarefaDemo{20, "02.02.003", "Férias coletivas", "Férias col.", kTarefa, 0, "12", 10, 0, 120},
    TarefaDemo{21, "03", "Contabilidade", "Contábil", kTitulo, 0, "", 0, 0, 0},
    TarefaDemo{22, "03.01.001", "Conciliação bancária", "Conciliação", kTarefa, 4, kTodosOsMeses, 10, 2, 120},
    TarefaDemo{23, "03.01.002", "Lançamentos contábeis", "Lançamentos", kTarefa, 4, kTodosOsMeses, 20, 2, 300},
    TarefaDemo{24, "03.01.003", "Balancete mensal", "Balancete", kTarefa, 4, kTodosOsMeses, 25, 2, 60},
    TarefaDemo{25, "03.02", "Obrigações Contábeis Anuais", "Anuais", kTitulo, 0, "", 0, 0, 0},
    TarefaDemo{26, "03.02.001", "Escrituração Contábil Digital (ECD)", "ECD", kTarefa, 0, "5", 30, 1, 480},
    TarefaDemo{27, "03.02.002", "Escrituração Contábil Fiscal (ECF)", "ECF", kTarefa, 0, "7", 31, 1, 480},
    TarefaDemo{28, "03.02.003", "Balanço patrimonial", "Balanço", kTarefa, 0, "3", 31, 0, 360},
    TarefaDemo{29, "04", "Societário", "Societário", kTitulo, 0, "", 0, 0, 0},
    TarefaDemo{30, "04.01", "Alvarás e Licenças", "Alvarás", kTitulo, 0, "", 0, 0, 0},
    TarefaDemo{31, "04.01.001", "Alvarás de funcionamento", "Alvarás", kTitulo, 0, "", 0, 0, 0},
    TarefaDemo{32, "04.01.001", "Renovação do alvará de funcionamento", "Alvará", kTarefa, 0, "1", 31, 1, 90},
    TarefaDemo{33, "04.01.002", "Certidões negativas de débito", "CND", kTarefa, 0, kTrimestral, 15, 0, 45},
    TarefaDemo{34, "04.01.003", "Licença sanitária", "Lic. sanitária", kTarefa, 0, "3", 31, 1, 60},
    TarefaDemo{35, "04.02", "Contratos Sociais", "Contratos", kTitulo, 0, "", 0, 0, 0},
    TarefaDemo{36, "04.02.001", "Alterações contratuais", "Alterações", kTarefa, 0, "6", 30, 0, 240},
};

// The movement of one task in one month, in its situation: done mostly, sometimes not done,
// in the third state or not stated.
std::optional<int> SortearSituacao(GeradorAleatorio& gerador) {
    // Out of 100: 1-70 gives situation 1 (70%), 71-88 situation 0 (18%), 89-95 situation 2 (7%)
    // and 96-100 no situation (5%).
    const int64_t sorteio = gerador.Entre(1, 100);
    if (sorteio <= 70) return 1;
    if (sorteio <= 88) return 0;
    if (sorteio <= 95) return 2;
    return std::nullopt;
}

void GravarTarefas(sqlite3* db) {
    ComandoSqlite comando(db,
                          "INSERT INTO TAREFA (CODIGOTAREFA, CLASSIFTAREFA, DESCRTAREFA, DESCRTAREFARESUM, TIPOTAREFA, "
                          "PERIODOTAREFA, PERIODOTAREFAMES, PERIODOTAREFADIA, VCTOSABDOMFER, CAMPOTAREFA, PREVISAOHORA) "
                          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, '', ?)");
    for (const TarefaDemo& tarefa : kTarefasDemo) {
        comando.Vincular(1, tarefa.codigo).Vincular(2, tarefa.classificacao).Vincular(3, tarefa.descricao);
        comando.Vincular(4, tarefa.resumo).Vincular(5, tarefa.tipo);
        // Titles get NULL in all five schedule columns, so only tasks carry period, months, day,
        // due rule and planned time.
        if (tarefa.tipo == kTitulo) {
            for (int i = 6; i <= 10; ++i) comando.Vincular(i, std::optional<int>());
        } else {
            // The day is bound as text, while period, due rule and planned time are bound as
            // integers.
            comando.Vincular(6, tarefa.periodo).Vincular(7, tarefa.meses).Vincular(8, std::to_string(tarefa.dia));
            comando.Vincular(9, tarefa.vencimento).Vincular(10, tarefa.previsaoMinutos);
        }
        // Both branches bind parameters 6 to 10, so no value from the previous row is left in
        // place.
        comando.Executar();
    }
}

// The due date of a task in a month: its day, or the month's last day when the month is shorter.
std::chrono::year_month_day Vencimento(const TarefaDemo& tarefa, unsigned mes) {
    // Clamps the day to the month's length, so a task due on day 31 falls on 30 in month 6 and on
    // the last day of February in month 2.
    const std::chrono::year_month_day_last ultimo{kAnoDemo / std::chrono::month{mes} / std::chrono::last};
    const unsigned dia = std::min(static_cast<unsigned>(tarefa.dia), static_cast<unsigned>(ultimo.day()));
    return kAnoDemo / std::chrono::month{mes} / std::chrono::day{dia};
}

// Reads digits until a separator or the terminating NUL, and each non-digit closes the number
// built so far. So "11;12" gives 11 and 12, an empty string gives no months, and zeros or repeated
// separators add nothing.
std::vector<unsigned> MesesDaTarefa(const TarefaDemo& tarefa) {
    std::vector<unsigned> meses;
    unsigned mes = 0;
    for (const char* c = tarefa.meses;; ++c) {
        if (*c >= '0' && *c <= '9') {
            mes = mes * 10 + static_cast<unsigned>(*c - '0');
        } else {
            if (mes > 0) meses.push_back(mes);
            mes = 0;
            // The break comes after the push, so the number just before the NUL is kept.
            if (*c == '\0') break;
        }
    }
    return meses;
}

}  // namespace

void GravarTarefasDemo(sqlite3* db) {
    GravarTarefas(db);
    // Fixed seed: the rows repeat only while the draws happen in the same order.
    GeradorAleatorio gerador(0x5441524546415321ULL);
    ComandoSqlite atribuicao(db,
                             "INSERT INTO TAREFAESTAB (CODIGOEMPRESA, CODIGOESTAB, CODIGOTAREFA, CODIGOUSUARIORESP) "
                             "VALUES (?, ?, ?, ?)");
    ComandoSqlite movimento(db,
                            "INSERT INTO MOVIMENTOTAREFA (CODIGOEMPRESA, CODIGOESTAB, CODIGOTAREFA, DATATAREFA, "
                            "SITUACTAREFA, CODIGOUSUARIORESP) VALUES (?, ?, ?, ?, ?, ?)");
    constexpr int kUsuariosComTarefas = 7;  // the technical-support account has none
    for (const EstabDemo& estab : kEstabsDemo) {
        // Every tenth establishment has no tasks.
        if (gerador.Chance(10)) continue;
        for (const TarefaDemo& tarefa : kTarefasDemo) {
            // Titles are skipped before the 60% draw is made, so titles consume no draws.
            if (tarefa.tipo == kTitulo || !gerador.Chance(60)) continue;
            // Nobody, the administrator (0) or one of the users is responsible.
            const int64_t sorteio = gerador.Entre(1, 10);
            // 1 in 10 gives no responsible user (NULL), 1 in 10 the administrator 0, and 8 in 10 a
            // user from 1 to 7.
            const std::optional<int> responsavel =
                sorteio == 1 ? std::nullopt
                             : std::optional<int>(sorteio == 2 ? 0 : static_cast<int>(gerador.Entre(1, kUsuariosComTarefas)));
            atribuicao.Vincular(1, estab.empresa).Vincular(2, estab.codigo).Vincular(3, tarefa.codigo);
            atribuicao.Vincular(4, responsavel).Executar();
            // Some assigned tasks were never moved.
            if (gerador.Chance(8)) continue;
            // One movement per due month: a monthly task gives twelve, a quarterly one four, and
            // "11;12" gives two.
            for (const unsigned mes : MesesDaTarefa(tarefa)) {
                const std::chrono::year_month_day data = Vencimento(tarefa, mes);
                // The responsible user records the movement 80% of the time, but only when that
                // user is 1 or above; otherwise any of users 1 to 7 records it, so the recorder is
                // never 0. Chance(80) is drawn only for such users.
                const int registrou = responsavel.value_or(0) > 0 && gerador.Chance(80)
                                          ? *responsavel
                                          : static_cast<int>(gerador.Entre(1, kUsuariosComTarefas));
                movimento.Vincular(1, estab.empresa).Vincular(2, estab.codigo).Vincular(3, tarefa.codigo);
                // The situation is drawn after the recorder, so changing either draw shifts every
                // later row.
                movimento.Vincular(4, DataISO(data)).Vincular(5, SortearSituacao(gerador)).Vincular(6, registrou);
                movimento.Executar();
            }
        }
    }
    // A movement recorded twice: the payroll of the first establishment in March.
    ExecutarSqlite(db,
                   "INSERT INTO MOVIMENTOTAREFA (CODIGOEMPRESA, CODIGOESTAB, CODIGOTAREFA, DATATAREFA, SITUACTAREFA, "
                   "CODIGOUSUARIORESP) SELECT CODIGOEMPRESA, CODIGOESTAB, CODIGOTAREFA, DATATAREFA, SITUACTAREFA, "
                   "CODIGOUSUARIORESP FROM MOVIMENTOTAREFA WHERE SEQMOVIMENTOTAREFA = (SELECT MIN(SEQMOVIMENTOTAREFA) "
                   "FROM MOVIMENTOTAREFA WHERE CODIGOTAREFA = 13 AND DATATAREFA LIKE '2025-03-%')");
}
