// Text that is not UTF-8, stored in the database or typed on a Latin-1 terminal, printed as a
// user prints it: every output valid UTF-8, the transcript JSON and the pictures XML, and each
// byte that is not UTF-8 read in code page 1252, the characters around it kept.

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "RunVlum.h"
#include "SvgPicture.h"
#include "tests/support/TestDatabase.h"

namespace {

// Checked by the JSON library, which refuses to write text that is not valid UTF-8.
bool validUtf8(const std::string& text) {
    try {
        nlohmann::json(text).dump();
        return true;
    } catch (const nlohmann::json::type_error&) {
        return false;
    }
}

struct CasoNome {
    std::string arguments;           // after "vlum print"
    std::vector<std::string> shown;  // in the output of each format and in the pictures
};

// tests/fixtures/textos-nao-utf8.sql: contact 1 "bad" FF FE "utf", department 1 "Jos" E9,
// companies "trunc" C3 and "over" C0 9B "long".
const std::vector<CasoNome> kCasos = {
    {"vLumORContato", {"badÿþutf - 000001"}},
    {"vLumOGCustoDepartamento -p pCompet=01/03/2025 -p pTipoRel=2", {"00001:00 José"}},
    {"vLumOGLancamentoPorUsuario -p pDataIni=01/03/2025 -p pDataFim=31/03/2025",
     {"Empresa: 0001 - truncÃ - Matriz", "Empresa: 0002 - overÀ›long - Sede"}},
};

}  // namespace

TEST(TextEncoding, StoredNamesThatAreNotUtf8PrintInBothFormatsAndInThePictures) {
    TestDatabase database("textos-nao-utf8.sql");
    for (const CasoNome& caso : kCasos) {
        for (const std::string format : {"text", "transcript"}) {
            SCOPED_TRACE(caso.arguments + " " + format);
            TemporaryDirectory charts;
            const Outcome run = vlum("print " + caso.arguments + " --db " + database.Path() + " --format " + format +
                                     " --charts " + charts.Path());
            ASSERT_EQ(run.status, 0) << run.err;
            EXPECT_TRUE(validUtf8(run.out)) << run.out;
            EXPECT_TRUE(validUtf8(run.err)) << run.err;
            if (format == "transcript") {
                std::istringstream lines(run.out);
                for (std::string line; std::getline(lines, line);) EXPECT_NO_THROW(nlohmann::json::parse(line)) << line;
            }
            std::string pictures;
            for (const auto& file : std::filesystem::directory_iterator(charts.Path())) {
                const SvgPicture picture = ReadSvg(ReadFile(file.path().string()));
                ExpectReadable(picture);
                for (const SvgElement& element : picture.elements) pictures += element.text + "\n";
            }
            const bool drawsCharts = caso.arguments.rfind("vLumOG", 0) == 0;
            for (const std::string& text : caso.shown) {
                EXPECT_NE(run.out.find(text), std::string::npos) << text << "\n" << run.out;
                if (drawsCharts) {
                    EXPECT_NE(pictures.find(text), std::string::npos) << text << "\n" << pictures;
                }
            }
        }
    }
}

// A value typed on a terminal in Latin-1 reaches the report as the user meant it, in the print
// (both formats) and in the dialog.
TEST(TextEncoding, AValueTypedInLatin1ReachesTheReportAsMeant) {
    TestDatabase database("atasocio.sql");
    const std::string valor = " -p 'pImpReconhecimento=Reconhe\xE7o as assinaturas'";
    for (const std::string format : {"text", "transcript"}) {
        const Outcome run = vlum("print vLumORAtaSocio --db " + database.Path() +
                                 " -p pDataInicial=01/01/2025 -p pDataFinal=31/03/2025 --format " + format + valor);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_TRUE(validUtf8(run.out)) << format;
        EXPECT_NE(run.out.find("Reconheço as assinaturas"), std::string::npos) << format << "\n" << run.out;
    }
    const Outcome dialog = vlum("dialog vLumORAtaSocio" + valor);
    ASSERT_EQ(dialog.status, 0) << dialog.err;
    EXPECT_NE(dialog.out.find("pImpReconhecimento=Reconheço as assinaturas "), std::string::npos) << dialog.out;
}
