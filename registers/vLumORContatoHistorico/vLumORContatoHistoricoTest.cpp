// Contact history on tests/fixtures/contatos.sql.

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "host/TextRenderer.h"
#include "host/TranscriptRenderer.h"

#include "registers/tests/SecoesImpressas.h"
#include "tests/support/Golden.h"

class ContatoHistorico : public ::testing::Test {
protected:
    TestDatabase database{"contatos.sql"};
};

TEST_F(ContatoHistorico, DurationsAndDetailLines) {
    ExpectGoldenTranscript({"vLumORContatoHistorico", {}, "registers/vLumORContatoHistorico/golden/historico.jsonl"});
    ExpectGoldenText({"vLumORContatoHistorico", {}, "registers/vLumORContatoHistorico/golden/historico.txt"});
}

// Ordered by contact and date: 7 (59 and 6000 minutes), then 42 (125 and 0); the empty
// detail prints no line, the RTF's empty paragraph prints an empty one.
TEST_F(ContatoHistorico, FiguresWorkedOutByHand) {
    const auto secoes = SecoesImpressas("vLumORContatoHistorico", {});
    EXPECT_EQ(ValoresImpressos(secoes, 8, "pPrevisaoTempo"),
              (std::vector<std::string>{"00:59", "100:00", "02:05", "00:00"}));
    EXPECT_EQ(ValoresImpressos(secoes, 9, "pTextoContato"),
              (std::vector<std::string>{"Ligação sem retorno.", "Linha \\ um", "", "Linha três", "Reunião com José",
                                        "documentação entregue"}));
    std::vector<int> ordem;
    for (const SecaoImpressa& secao : secoes) ordem.push_back(secao.secao);
    EXPECT_EQ(ordem, (std::vector<int>{1, 8, 9, 8, 9, 9, 9, 8, 9, 9, 8}));
}

// A detail typed in UTF-8 with blanks before its RTF prints as typed; control characters of the
// stored texts (an ESC in a contact's name, a TAB, a NUL and an ESC in the detail) print as a
// blank for the TAB and "?" for the others, so that `vlum` writes no control character but its
// line ends.
TEST_F(ContatoHistorico, StoredTextPrintsAsTypedWithoutControlCharacters) {
    database.Execute("update CONTATO set NOMECONTATO = 'Maria\x1b[2J Clara' where CODIGOCONTATO = 7");
    database.Execute("update CONTATOHISTORICO set DETALHCONTATO = ' \r\n{\\rtf1 Reunião José\\par a\\tab "
                     "b\\''00c\\''1b[31m}' where SEQCONTATOHIST = 3");
    const SaidaVlum saida = ExecutarVlum("print vLumORContatoHistorico --db " + database.Path());
    ASSERT_EQ(saida.status, 0) << saida.erro;
    EXPECT_NE(saida.saida.find("\nMaria?[2J Clara "), std::string::npos) << saida.saida;
    EXPECT_NE(saida.saida.find("\n    Reunião José\n    a b?c?[31m\n"), std::string::npos) << saida.saida;
    for (const char c : saida.saida)
        EXPECT_TRUE(static_cast<unsigned char>(c) >= 0x20 || c == '\n') << "control character " << int{c};
}

namespace {

// Keeps what is written and refuses to grow past a limit, so that a runaway transcript fails
// the test at once instead of filling memory.
class LimitedBuffer : public std::streambuf {
public:
    explicit LimitedBuffer(size_t limit) : limit_(limit) {}
    const std::string& Text() const { return text_; }

protected:
    std::streamsize xsputn(const char* data, std::streamsize count) override {
        if (text_.size() + static_cast<size_t>(count) > limit_)
            throw std::length_error("transcript past " + std::to_string(limit_) + " bytes");
        text_.append(data, static_cast<size_t>(count));
        return count;
    }
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        const char one = traits_type::to_char_type(c);
        xsputn(&one, 1);
        return c;
    }

private:
    size_t limit_;
    std::string text_;
};

size_t Occurrences(const std::string& text, const std::string& what) {
    size_t count = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
    return count;
}

}  // namespace

// A detail of 600 KB in 100 000 paragraphs prints a section per paragraph. The transcript
// writes the row that holds it once, with the contact's first line, and stays within a small
// multiple of the text: the fixture's four contacts give four lines with a row. Under the
// address sanitizer, which makes the run some twenty times slower, the detail is a tenth of that.
TEST_F(ContatoHistorico, TranscriptWritesEachRowOnce) {
#if defined(__SANITIZE_ADDRESS__)
    constexpr int kParagraphs = 10000;
#else
    constexpr int kParagraphs = 100000;
#endif
    std::string rtf = "{\\rtf1 ";
    for (int i = 0; i < kParagraphs; ++i) rtf += "\\par x";
    rtf += "}";
    database.Execute("update CONTATOHISTORICO set DETALHCONTATO = '" + rtf + "' where SEQCONTATOHIST = 4");

    std::ostringstream text;
    TextWriter textWriter(text);
    PrintPlugin("vLumORContatoHistorico", {}, nullptr, &textWriter);
    EXPECT_EQ(Occurrences(text.str(), "\n    x\n"), static_cast<size_t>(kParagraphs)) << "one line per paragraph";

    LimitedBuffer buffer(20 * text.str().size());
    std::ostream transcript(&buffer);
    transcript.exceptions(std::ios::badbit);
    TranscriptWriter transcriptWriter(transcript);
    ASSERT_NO_THROW(PrintPlugin("vLumORContatoHistorico", {}, nullptr, &transcriptWriter));
    EXPECT_EQ(Occurrences(buffer.Text(), "\"row\":"), 4u);
    EXPECT_EQ(Occurrences(buffer.Text(), nlohmann::json(rtf).dump()), 1u);
}
