// The messages of a run that stops, as a user reads them on standard error: a stored or typed
// value quoted cut at 80 characters (a letter with its marks one) and clean, whatever it holds
// (a NUL, escape sequences that would drive the terminal), in both formats, a path as typed; the
// column of a stored value that is no date or no number; a sum too large for the report said in
// Portuguese.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>

#include "RunVlum.h"
#include "tests/support/DemoDatabaseSuite.h"

namespace {

// A copy of the demo database changed by one statement, removed with its directory.
class ChangedDemoDatabase {
public:
    ChangedDemoDatabase(const std::string& demo, const std::string& sql) : path_(directory_ / "demo.db") {
        std::filesystem::copy_file(demo, path_);
        sqlite3* raw = nullptr;
        EXPECT_EQ(sqlite3_open(path_.c_str(), &raw), SQLITE_OK);
        const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db(raw, &sqlite3_close);
        EXPECT_EQ(sqlite3_exec(db.get(), sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db.get());
    }
    const std::string& Path() const { return path_; }

private:
    TemporaryDirectory directory_;
    std::string path_;
};

struct StoredCase {
    std::string change;     // the UPDATE on the demo database
    std::string arguments;  // after "vlum print", before the database
    std::string message;    // the start of standard error
};

const std::string kContatos = "vLumORContatoHistorico";
const std::string kCustoTempo = "vlumoranalisecustotempo -p pCompet=01/03/2025";
const std::string kDataContato = " da coluna DataContato não é uma data válida.\n";

const std::vector<StoredCase> kStored = {
    {"update CONTATOHISTORICO set DATACONTATO = cast(X'323032352D30332D31350078' as text)", kContatos,
     "Valor '2025-03-15?x'" + kDataContato},
    {"update CONTATOHISTORICO set DATACONTATO = '2025-03-15'||char(27)||']0;x'||char(7)||char(27)||'[2J'", kContatos,
     "Valor '2025-03-15?]0;x??[2J'" + kDataContato},
    {"update CONTATOHISTORICO set DATACONTATO = '2025-03-15'||printf('%.5000c', 'x')", kContatos,
     "Valor '2025-03-15" + std::string(70, 'x') + "…'" + kDataContato},
    // 80 characters as a reader sees them: the last letter with its accent, as stored
    {"update CONTATOHISTORICO set DATACONTATO = printf('%.79c', '2')||'e'||char(769)||'zzz'", kContatos,
     "Valor '" + std::string(79, '2') + "e\u0301…'" + kDataContato},
    {"update USUARIOHISTORICO set CUSTOHORA = 'x'||char(0)||'y'", kCustoTempo,
     "Valor 'x?y' da coluna CUSTOHORA não é um número válido.\n"},
    {"update CUSTOESCRITFIXO set VALORCUSTO = 'abc' where VALORCUSTO is not null",
     "vLumORCustoEscritFixoDepartamento -p pData=01/03/2025",
     "Valor 'abc' da coluna ValorCusto não é um número válido.\n"},
    // A column the query computes has no declared type: the report reads the number itself.
    {"update CUSTOESCRIT set VALORCUSTO = 'abc' where TIPOCUSTOESCRIT = 2", "vLumORCustoEscrit",
     "Valor 'abc' da coluna ValorCusto não é um número válido.\n"},
    {"update TEMPOUSO set TEMPOUSO = 1e17",
     "vLumORAcompHorasTrabUsuarioMensal -p pDataIni=01/01/2025 -p pDataFim=28/02/2025",
     "Soma grande demais para o relatório: passa de 9223372036854775807.\nComando: select T.CODIGOUSUARIO"},
};

struct TypedCase {
    std::string arguments;  // after "vlum", "DB" standing for the demo database
    int status;
    std::string message;  // the start of standard error
};

const std::string kA80 = std::string(80, 'a') + "…";
const std::string kA10000 = std::string(10000, 'a');

std::string times(int count, const std::string& text) {
    std::string result;
    for (int i = 0; i < count; ++i) result += text;
    return result;
}

const std::vector<TypedCase> kTyped = {
    {"print vLumORCustoEscritEmpresaDpto --db DB -p 'pDataIni=01\x1B[2J' -p pDataFim=31/03/2025", 1,
     "pDataIni (Data inicial): '01?[2J' contém um caractere de controle\n"},
    {"print vLumORAcompHorasTrabUsuarioMensal --db DB -p pDataIni=01/01/2025 -p pDataFim=28/02/2025 "
     "-p 'pCodigoEmpresa=1\xC2\x9B" "2J'",
     1, "pCodigoEmpresa (Empresas): '1?2J' contém um caractere de controle\n"},
    {"print vLumORContato --db DB -p p" + kA10000 + "=1", 2,
     "vlum: o relatório vLumORContato não tem o parâmetro 'p" + kA80.substr(1) + "'\nuso:"},
    {"dialog vLumORAtaSocio --action actConfiguracao --conf " + kA10000, 2,
     "vlum: --conf pede EMP/ESTAB=LIVRO,FOLHA,INDICE com números inteiros: '" + kA80 + "'\nuso:"},
    {"print vLumORContato --db DB '--\x1B[2J'", 2, "vlum: opção desconhecida: '--?[2J'\nuso:"},
    {"print " + kA10000 + " --db DB", 1, "Não há plug-in chamado '" + kA80 + "' no diretório de plug-ins "},
    {"print vLumORContato --db DB -p p" + times(100, "e\u0301") + "=1", 2,
     "vlum: o relatório vLumORContato não tem o parâmetro 'p" + times(79, "e\u0301") + "…'\nuso:"},
    // a path as typed, never composed: composed, it would name another file
    {"print vLumORContato --db nfd/Jose\u0301.db", 1, "Não foi possível abrir o banco de dados 'nfd/Jose\u0301.db'"},
};

}  // namespace

class HostQuotedValues : public DemoDatabaseSuite {};

TEST_F(HostQuotedValues, AStoredValueThatStopsTheRunIsQuotedCutAndCleanNamingItsColumn) {
    for (const StoredCase& stored : kStored) {
        const ChangedDemoDatabase database(path_, stored.change);
        for (const std::string format : {"text", "transcript"}) {
            SCOPED_TRACE(stored.change + " " + format);
            const Outcome run = vlum("print " + stored.arguments + " --db " + database.Path() + " --format " + format);
            EXPECT_EQ(run.status, 1);
            EXPECT_EQ(run.err.substr(0, stored.message.size()), stored.message) << run.err.substr(0, 400);
            EXPECT_LT(run.err.size(), 2000u);
        }
    }
}

TEST_F(HostQuotedValues, ATypedValueInARefusalIsQuotedCutAndClean) {
    for (const TypedCase& typed : kTyped) {
        std::string arguments = typed.arguments;
        if (const size_t db = arguments.find(" DB"); db != std::string::npos) arguments.replace(db + 1, 2, path_);
        SCOPED_TRACE(typed.message);
        const Outcome run = vlum(arguments);
        EXPECT_EQ(run.status, typed.status);
        EXPECT_EQ(run.err.substr(0, typed.message.size()), typed.message) << run.err.substr(0, 400);
        EXPECT_LT(run.err.size(), 2000u);
    }
}
