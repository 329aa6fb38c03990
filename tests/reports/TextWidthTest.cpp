// Stored names whose characters take more or fewer columns than one each, and stored figures in
// exponent form, printed as a user prints them on a copy of the demo database: the text output
// measures every field in the columns a terminal gives its text, so each line of the page keeps
// the width it has with a name of plain letters as wide, and the transcript keeps what is stored.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <utf8proc.h>

#include <memory>
#include <sstream>
#include <vector>

#include "RunVlum.h"
#include "host/DemoDatabaseFile.h"

namespace {

// The columns a terminal gives a line, measured with utf8proc alone.
size_t columns(const std::string& line) {
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(line.data());
    const auto size = static_cast<utf8proc_ssize_t>(line.size());
    size_t total = 0;
    utf8proc_int32_t code = 0;
    for (utf8proc_ssize_t i = 0; i < size;) {
        const utf8proc_ssize_t length = utf8proc_iterate(bytes + i, size - i, &code);
        if (length <= 0) {
            ADD_FAILURE() << "not UTF-8: " << line;
            return 0;
        }
        total += static_cast<size_t>(utf8proc_charwidth(code));
        i += length;
    }
    return total;
}

std::vector<size_t> lineWidths(const std::string& text) {
    std::vector<size_t> widths;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) widths.push_back(columns(line));
    return widths;
}

// A copy of the demo database whose stored values a test changes.
class DemoCopy {
public:
    DemoCopy() { WriteDemoDatabase(Path()); }
    std::string Path() const { return directory_ / "demo.db"; }
    // Runs a statement with one text value bound to its "?".
    void Set(const std::string& sql, const std::string& value) const {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(Path().c_str(), &db), SQLITE_OK);
        const std::unique_ptr<sqlite3, int (*)(sqlite3*)> owner(db, sqlite3_close);
        sqlite3_stmt* statement = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statementOwner(statement, sqlite3_finalize);
        sqlite3_bind_text(statement, 1, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
        ASSERT_EQ(sqlite3_step(statement), SQLITE_DONE) << sqlite3_errmsg(db);
    }

private:
    TemporaryDirectory directory_;
};

struct CasoNome {
    std::string stored;  // the full name of user 1
    std::string shown;   // what the text output shows of it
    std::string plain;   // a name of ASCII letters as wide, sorted where it is
};

}  // namespace

TEST(TextWidth, EveryLineKeepsItsWidthWhateverTheColumnsOfTheNamesCharacters) {
    const std::vector<CasoNome> casos = {
        {"Conceic\u0327a\u0303o Jose\u0301", "Conceição José", "Conceicao Jose"},  // decomposed accents
        {"山田太郎 Tanaka", "山田太郎 Tanaka", "Yamada T Tanaka"},
        {"\u202EMarcia", "?Marcia", "XMarcia"},  // turns the rest of the line around
        {"M\u2028arcia", "M?arcia", "MXarcia"},  // breaks the line in some editors
    };
    DemoCopy demo;
    const std::string print = "print vLumORAcompHorasTrabUsuarioMensal --db " + demo.Path() +
                              " -p pDataIni=01/01/2025 -p pDataFim=31/12/2025";
    for (const CasoNome& caso : casos) {
        SCOPED_TRACE(caso.shown);
        demo.Set("update USUARIO set NOMEUSUARIOCOMPL = ? where CODIGOUSUARIO = 1", caso.plain);
        const Outcome plain = vlum(print);
        ASSERT_EQ(plain.status, 0) << plain.err;
        demo.Set("update USUARIO set NOMEUSUARIOCOMPL = ? where CODIGOUSUARIO = 1", caso.stored);
        const Outcome text = vlum(print);
        ASSERT_EQ(text.status, 0) << text.err;
        EXPECT_NE(text.out.find(caso.shown), std::string::npos) << text.out;
        EXPECT_EQ(lineWidths(text.out), lineWidths(plain.out)) << text.out;
        const Outcome transcript = vlum(print + " --format transcript");
        ASSERT_EQ(transcript.status, 0) << transcript.err;
        EXPECT_NE(transcript.out.find(caso.stored), std::string::npos);
    }
}

// A figure in exponent form too wide for its field fills it with "#" instead of being cut into
// a figure that reads as another; the transcript holds the figure.
TEST(TextWidth, AFigureInExponentFormIsNeverCut) {
    DemoCopy demo;
    demo.Set("update MATLESCRIT set ESTOQUEMINIMO = ?, ESTOQUEMAXIMO = 1.23456e-7 where CODIGOMATLESCRIT = 1",
             "1.2345678e16");
    const std::string print = "print vLumORPosicaoEstoque --db " + demo.Path() + " -p pDataEmissao=31/03/2025";
    const Outcome text = vlum(print);
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.out.find("1,2345678"), std::string::npos) << text.out;
    EXPECT_EQ(text.out.find("1,23456E"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("#########"), std::string::npos) << text.out;
    const Outcome transcript = vlum(print + " --format transcript");
    ASSERT_EQ(transcript.status, 0) << transcript.err;
    EXPECT_NE(transcript.out.find("1,2345678E16"), std::string::npos);
    EXPECT_NE(transcript.out.find("1,23456E-7"), std::string::npos);
}

// A memo of wide characters is wrapped at its width in columns: each of its lines fits the page
// and every character prints.
TEST(TextWidth, AMemoOfWideCharactersPrintsWhole) {
    DemoCopy demo;
    std::string texto;
    for (int vez = 0; vez < 12; ++vez) texto += "会議の記録";  // 60 characters, 120 columns
    const Outcome text = vlum("print vLumORAtaSocio --db " + demo.Path() +
                              " -p pDataInicial=01/01/2025 -p pDataFinal=31/03/2025 -p 'pImpReconhecimento=" + texto + "'");
    ASSERT_EQ(text.status, 0) << text.err;
    const size_t inicio = text.out.find("会議");
    ASSERT_NE(inicio, std::string::npos) << text.out;
    std::istringstream linhas(text.out.substr(inicio));
    std::string primeira, segunda;
    std::getline(linhas, primeira);
    std::getline(linhas, segunda);
    EXPECT_EQ(primeira + segunda, texto) << text.out;
    EXPECT_LE(columns(primeira), 80u);
}

// A memo's lines are measured as the page shows them, and a stored text longer than its column is
// cut between characters as a reader sees them: every character of a memo prints, no line is
// wider than its memo nor narrower than it needs, and no letter loses its marks.
TEST(TextWidth, MemosAndCutsCountCharactersAsAReaderSeesThem) {
    struct Caso {
        const char* nome;
        std::string sql;
        std::string valor;
        std::string print;
        std::vector<std::string> linhas;  // lines the text output shows, in order
        std::string transcrito;           // what the transcript holds
    };
    std::string hangul;
    for (int vez = 0; vez < 50; ++vez) hangul += "\u1100\u1161";  // 50 syllables of two jamo: 100 columns
    std::string silabas;
    for (int vez = 0; vez < 40; ++vez) silabas += "\uAC00";
    const std::string ata = "print vLumORAtaSocio -p pDataInicial=01/01/1900 -p pDataFinal=31/12/2099";
    const std::string ataSql = "update ATASOCIO set DETALHEATASOCIO = ?";
    const std::vector<Caso> casos = {
        {"a line that starts with a mark", ataSql, "abc \u0301" + std::string(79, 'x') + "Z", ata,
         {"abc \u0301" + std::string(76, 'x'), "xxxZ"}, "abc \u0301x"},
        {"decomposed Hangul", ataSql, hangul, ata, {silabas, silabas.substr(0, 30)}, "\u1100\u1161"},
        {"a text longer than its column", "update ATIVIDADE set DESCRATIVIDADE = ?", std::string(59, 'A') + "e\u0301x",
         "print vLumORAtividade", {std::string(59, 'A') + "é"}, std::string(59, 'A') + "e\u0301\""},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        DemoCopy demo;
        demo.Set(caso.sql, caso.valor);
        const Outcome text = vlum(caso.print + " --db " + demo.Path());
        ASSERT_EQ(text.status, 0) << text.err;
        size_t depois = 0;
        for (const std::string& linha : caso.linhas) {
            const size_t onde = text.out.find(linha + "\n", depois);
            ASSERT_NE(onde, std::string::npos) << linha << "\n" << text.out;
            depois = onde + linha.size();
        }
        const Outcome transcript = vlum(caso.print + " --db " + demo.Path() + " --format transcript");
        ASSERT_EQ(transcript.status, 0) << transcript.err;
        EXPECT_NE(transcript.out.find(caso.transcrito), std::string::npos) << transcript.out;
    }
}

// The cost table's tree pads a classification to the description's column by the columns the page
// gives it: after one of decomposed or full-width characters the page is the page of a plain
// classification as wide, the description in its column.
TEST(TextWidth, TheCostTreeKeepsTheDescriptionsColumn) {
    const std::vector<CasoNome> casos = {
        {"2.01.00e\u0301", "2.01.00é", "2.01.00e"},
        {"2.01.\uFF10\uFF10\uFF15", "2.01.００５", "2.01.00555X"},
    };
    DemoCopy demo;
    const std::string print = "print vLumORTabelaCustos --db " + demo.Path() +
                              " -p pCompet=01/03/2025 -p pQuebraTotDpto=1 -p pTipo=1 -p pOrdenar=3";
    const std::string conta = "update CUSTOESCRIT set CLASSIFCUSTOESCRIT = ? where CODIGOCUSTOESCRIT = 17";
    for (const CasoNome& caso : casos) {
        SCOPED_TRACE(caso.shown);
        demo.Set(conta, caso.plain);
        const Outcome plain = vlum(print);
        ASSERT_EQ(plain.status, 0) << plain.err;
        demo.Set(conta, caso.stored);
        const Outcome text = vlum(print);
        ASSERT_EQ(text.status, 0) << text.err;
        const size_t shown = text.out.find(caso.shown);
        ASSERT_NE(shown, std::string::npos) << text.out;
        EXPECT_EQ(std::string(text.out).replace(shown, caso.shown.size(), caso.plain), plain.out) << text.out;
    }
}
