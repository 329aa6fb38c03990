/*
 * Checks the generated demo database by reading it back through a read-only SQLite connection. The
 * suite writes one file into a scratch folder. Small RAII wrappers close the connection and
 * finalise statements, and Linhas, Valor and Conteudo turn queries into text or a single number.
 * The tests check four things: writing again gives the same content, an existing file is refused
 * untouched, the references are consistent, and the data holds the required cases (office time
 * without a company, fixed costs with and without a department, and a user without cost history).
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "host/DemoDatabaseFile.h"
#include "platform/util/Classes.h"
#include "tests/support/ScratchPath.h"

namespace fs = std::filesystem;

namespace {

struct FecharBanco {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using Banco = std::unique_ptr<sqlite3, FecharBanco>;

struct FinalizarConsulta {
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using Consulta = std::unique_ptr<sqlite3_stmt, FinalizarConsulta>;

// The handle is wrapped even when opening fails, since SQLite may allocate one on error that still
// needs sqlite3_close. Read-only mode keeps the tests from altering the file.
Banco Abrir(const fs::path& path) {
    sqlite3* db = nullptr;
    const int resultado = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    Banco banco(db);
    EXPECT_EQ(resultado, SQLITE_OK);
    return banco;
}

Consulta Preparar(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* stmt = nullptr;
    // Passing -1 makes SQLite read the SQL up to its terminating NUL.
    EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr), SQLITE_OK) << sql;
    return Consulta(stmt);
}

// The rows of a query as text, one line per row, with each value's storage type.
std::string Linhas(sqlite3* db, const std::string& sql) {
    std::string texto;
    const Consulta consulta = Preparar(db, sql);
    while (sqlite3_step(consulta.get()) == SQLITE_ROW) {
        for (int i = 0; i < sqlite3_column_count(consulta.get()); ++i) {
            // sqlite3_column_text returns null for a NULL value, which is written as empty text.
            // The type code before the colon still tells NULL (5) apart from an empty text (3).
            const auto* valor = sqlite3_column_text(consulta.get(), i);
            texto += std::to_string(sqlite3_column_type(consulta.get(), i)) + ":" +
                     (valor ? reinterpret_cast<const char*>(valor) : "") + "|";
        }
        texto += "\n";
    }
    return texto;
}

int64_t Valor(sqlite3* db, const std::string& sql) {
    const Consulta consulta = Preparar(db, sql);
    // Expects at least one row and reads the first column of the first row as a 64-bit integer.
    EXPECT_EQ(sqlite3_step(consulta.get()), SQLITE_ROW) << sql;
    return sqlite3_column_int64(consulta.get(), 0);
}

// Every table's rows in key order.
std::string Conteudo(const fs::path& path) {
    const Banco banco = Abrir(path);
    std::string conteudo;
    const Consulta tabelas = Preparar(banco.get(), "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
    while (sqlite3_step(tabelas.get()) == SQLITE_ROW) {
        const std::string tabela = reinterpret_cast<const char*>(sqlite3_column_text(tabelas.get(), 0));
        // Ordering by rowid fixes the order of each table's lines, so two files can be compared as
        // whole texts.
        const std::string linhas = Linhas(banco.get(), "SELECT * FROM " + tabela + " ORDER BY rowid");
        // Each table must hold at least one row.
        EXPECT_FALSE(linhas.empty()) << tabela;
        conteudo += tabela + "\n" + linhas;
    }
    return conteudo;
}

class DemoDatabaseTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        pasta_ = ScratchPath("demodb");
        fs::create_directories(pasta_);
        // Written once for the whole suite; each test opens it anew.
        WriteDemoDatabase(Banco1().string(), 1);
    }
    static void TearDownTestSuite() { fs::remove_all(pasta_); }

    static fs::path Banco1() { return pasta_ / "demo1.db"; }

    static inline fs::path pasta_;
};

}  // namespace

TEST_F(DemoDatabaseTest, CriarDeNovoGeraOMesmoConteudo) {
    const fs::path outro = pasta_ / "demo2.db";
    WriteDemoDatabase(outro.string(), 1);
    const std::string conteudo = Conteudo(Banco1());
    // Writing again with the same argument must reproduce every table row for row, with the same
    // values and storage types.
    EXPECT_TRUE(conteudo == Conteudo(outro));
}

TEST_F(DemoDatabaseTest, RecusaArquivoExistenteSemAlteraLo) {
    const fs::path existente = pasta_ / "existente.db";
    std::ofstream(existente) << "x";
    try {
        WriteDemoDatabase(existente.string(), 1);
        FAIL() << "um arquivo existente foi aceito";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Arquivo já existe: " + existente.string());
    }
    // The refused file keeps its single byte.
    EXPECT_EQ(fs::file_size(existente), 1u);
}

TEST_F(DemoDatabaseTest, EscritorioTemTempoSemCadastroDeEmpresa) {
    const Banco banco = Abrir(Banco1());
    EXPECT_GT(Valor(banco.get(), "SELECT COUNT(*) FROM TEMPOUSO WHERE CODIGOEMPRESA = 0"), 0);
    EXPECT_EQ(Valor(banco.get(), "SELECT COUNT(*) FROM EMPRESA WHERE CODIGOEMPRESA = 0"), 0);
}

TEST_F(DemoDatabaseTest, MarcoDe2025TemCustosFixosComESemDepartamento) {
    const Banco banco = Abrir(Banco1());
    const std::string marco = " FROM CUSTOESCRITFIXO WHERE DATACUSTO BETWEEN '2025-03-01' AND '2025-03-31'";
    EXPECT_GT(Valor(banco.get(), "SELECT SUM(VALORCUSTO)" + marco), 0);
    EXPECT_GT(Valor(banco.get(), "SELECT COUNT(*)" + marco + " AND CODIGODPTOESCRIT IS NULL"), 0);
    EXPECT_GT(Valor(banco.get(), "SELECT COUNT(*)" + marco + " AND CODIGODPTOESCRIT IS NOT NULL"), 0);
}

TEST_F(DemoDatabaseTest, MovimentosReferemCadastrosExistentes) {
    const Banco banco = Abrir(Banco1());
    // foreign_key_check lists each row whose reference finds no parent, so an empty result means
    // every reference resolves.
    EXPECT_EQ(Linhas(banco.get(), "PRAGMA foreign_key_check"), "");
    // Every entry finds the user's cost per hour in force on its date, but Lucas's training at
    // the office before he is hired.
    EXPECT_EQ(Valor(banco.get(),
                    "SELECT COUNT(*) FROM TEMPOUSO T WHERE NOT EXISTS (SELECT 1 FROM USUARIOHISTORICO H "
                    "WHERE H.CODIGOUSUARIO = T.CODIGOUSUARIO AND H.DATAHISTORICO <= T.DATAUSO) "
                    "AND NOT (T.CODIGOUSUARIO = 6 AND T.CODIGOEMPRESA = 0 AND T.DATAUSO < '2025-03-10')"),
              0);
    EXPECT_EQ(Valor(banco.get(), "SELECT COUNT(*) FROM TEMPOUSO WHERE TEMPOUSO <= 0"), 0);
}

// February 2025 holds a user with office time only and without a cost per hour up to the month's
// end (Lucas in training), the time-cost analysis' cases; the technical account records time too.
TEST_F(DemoDatabaseTest, FevereiroTemUsuarioSoComTempoDoEscritorioESemHistorico) {
    const Banco banco = Abrir(Banco1());
    const std::string fevereiro = " FROM TEMPOUSO WHERE CODIGOUSUARIO = 6 AND DATAUSO BETWEEN '2025-02-01' AND '2025-02-28'";
    // User 6 has February time at company 0 only, and no cost history dated on or before the
    // month's end.
    EXPECT_GT(Valor(banco.get(), "SELECT COUNT(*)" + fevereiro + " AND CODIGOEMPRESA = 0"), 0);
    EXPECT_EQ(Valor(banco.get(), "SELECT COUNT(*)" + fevereiro + " AND CODIGOEMPRESA <> 0"), 0);
    EXPECT_EQ(Valor(banco.get(), "SELECT COUNT(*) FROM USUARIOHISTORICO WHERE CODIGOUSUARIO = 6 AND DATAHISTORICO <= '2025-02-28'"), 0);
    EXPECT_GT(Valor(banco.get(), "SELECT COUNT(*) FROM TEMPOUSO T JOIN USUARIO U ON U.CODIGOUSUARIO = T.CODIGOUSUARIO "
                                 "WHERE UPPER(U.NOMEUSUARIO) LIKE '%#Q' AND T.DATAUSO BETWEEN '2025-02-01' AND '2025-02-28'"),
              0);
}
