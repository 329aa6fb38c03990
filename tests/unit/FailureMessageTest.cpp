// What a failed command says: the platform's message as it stands, a library's after a lead in
// Portuguese naming the command.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "host/FailureMessage.h"
#include "platform/util/Classes.h"

TEST(FailureMessage, ThePlatformsMessageStandsAndALibrarysFollowsALeadNamingTheCommand) {
    CommandLine print;
    print.Command = "print";
    print.Target = "vLumORContato";
    EXPECT_EQ(FailureMessage(EDatabaseError("banco.db: falta a tabela CONTATO."), print),
              "banco.db: falta a tabela CONTATO.");
    try {
        nlohmann::json(std::string("a\xFF")).dump();
        FAIL() << "the JSON library wrote text that is not UTF-8";
    } catch (const nlohmann::json::exception& e) {
        EXPECT_EQ(FailureMessage(e, print), std::string("Erro interno ao executar vlum print vLumORContato: ") + e.what());
    }
    CommandLine list;
    list.Command = "list";
    EXPECT_EQ(FailureMessage(std::bad_alloc(), list), "Erro interno ao executar vlum list: std::bad_alloc");
}

// Written whole, each of its lines as the text output shows text: a NUL does not end it, an
// escape sequence cannot drive the terminal.
TEST(FailureMessage, IsWholeAndShowsNoControlCharacter) {
    CommandLine print;
    print.Command = "print";
    print.Target = "vLumORContato";
    const std::string stored("Valor 'a\0b\x1B[2J' da coluna X\nComando: select\t1", 45);
    EXPECT_EQ(FailureMessage(EDatabaseError(stored), print), "Valor 'a?b?[2J' da coluna X\nComando: select 1");
    EXPECT_EQ(FailureMessage(std::runtime_error("falhou\x07\xC2\x85"), print),
              "Erro interno ao executar vlum print vLumORContato: falhou??");
    EXPECT_EQ(ShownMessage("uma\n\x1B]0;x\n"), "uma\n?]0;x\n");
}

// A message is never composed: a path it quotes with decomposed accents keeps its bytes, which
// name its file; a bidi mark still shows as "?".
TEST(FailureMessage, KeepsTheBytesOfWhatItQuotes) {
    EXPECT_EQ(ShownMessage("Arquivo 'nfd/Jose\u0301.db'\u200E"), "Arquivo 'nfd/Jose\u0301.db'?");
}
