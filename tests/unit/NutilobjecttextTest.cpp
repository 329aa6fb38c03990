/*
 * Drives Nutilobjecttext::CriarObjeto with texts of the form "object TkqdPowerParam item ... end
 * end". It checks the TkqdParamItem list rebuilt from well-formed texts and the exact EParserError
 * message for malformed ones. Each message gives a 1-based byte position and the fault found
 * there. A last test probes the limits on the item count and the text size.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/report/Nutilobjecttext.h"
#include "platform/util/Classes.h"

using Nutilobjecttext::CriarObjeto;

namespace {

// The expected item has one field for each accessor that the first test compares.
struct ItemEsperado {
    std::string nome;
    TkqdParamKind tipo;
    std::string legenda;
    std::string listaValores;
    std::string dicionario;
};

struct TextoBom {
    std::string texto;
    std::vector<ItemEsperado> itens;
};

struct TextoRuim {
    std::string texto;
    std::string mensagem;
};

}  // namespace

TEST(Nutilobjecttext, RebuildsTheItemsOfWellFormedTexts) {
    // Keywords, the class name, property names and Kind values are matched without regard to case.
    // Properties may come in any order and may be separated by CRLF. A doubled quote inside quotes
    // stands for one quote. An item that gives only Name gets Kind String and empty strings for
    // the other properties.
    const std::vector<TextoBom> casos = {
        {"object TkqdPowerParam end", {}},
        {"OBJECT tkqdpowerparam\n  item Name = 'pA' end\nEND", {{"pA", TkqdParamKind::String, "", "", ""}}},
        {"object TkqdPowerParam\r\n"
         "  item Name = 'pEnvio' Caption = 'Envio ao cliente' Kind = Integer ValueList = 'Sim=1;Não=0'"
         " Dictionary = 'DICSIMNAO' end\r\n"
         "  item Dictionary='' ValueList='Mensal=1;Anual=2' Caption='Observação d''entrega' Name='pObs' kind=date end\r\n"
         "end\r\n",
         {{"pEnvio", TkqdParamKind::Integer, "Envio ao cliente", "Sim=1;Não=0", "DICSIMNAO"},
          {"pObs", TkqdParamKind::Date, "Observação d'entrega", "Mensal=1;Anual=2", ""}}},
        {"object TkqdPowerParam item Name = 'p''' Caption = '''' Kind = Float end end",
         {{"p'", TkqdParamKind::Float, "'", "", ""}}},
    };
    for (const TextoBom& caso : casos) {
        SCOPED_TRACE(caso.texto);
        const auto lista = CriarObjeto(caso.texto);
        // ASSERT rather than EXPECT, because indexing caso.itens by i would run past the end if
        // the counts differed.
        ASSERT_EQ(lista->GetCount(), static_cast<int>(caso.itens.size()));
        for (int i = 0; i < lista->GetCount(); ++i) {
            const TkqdParamItem& item = lista->GetParams(i);
            const ItemEsperado& esperado = caso.itens[static_cast<size_t>(i)];
            EXPECT_EQ(item.Name(), esperado.nome);
            EXPECT_EQ(item.Kind(), esperado.tipo);
            EXPECT_EQ(item.Caption(), esperado.legenda);
            EXPECT_EQ(item.ValueList(), esperado.listaValores);
            EXPECT_EQ(item.DictionaryName(), esperado.dicionario);
        }
    }
}

TEST(Nutilobjecttext, RefusesMalformedTextsNamingFaultAndPosition) {
    const std::string kPrefixo = "Texto de objeto inválido na posição ";
    // Positions are 1-based byte offsets: in "object TnFrmVisual end" the class name starts at 8,
    // after "object" and a blank. A missing token is reported at the end of the text, for example
    // 22 for the 21-byte "object TkqdPowerParam". A missing or empty Name is reported at the start
    // of its item (23). A repeated property or item is reported at the second occurrence. Item
    // names are compared without regard to case, so 'a' and 'A' clash. A quoted Kind is refused,
    // and a Name of 129 bytes is too long.
    const std::vector<TextoRuim> casos = {
        {"", "1: esperado 'object'"},
        {"   ", "4: esperado 'object'"},
        {"object TnFrmVisual end", "8: esperado 'TkqdPowerParam'"},
        {"object TkqdPowerParam", "22: esperado 'item' ou 'end'"},
        {"object TkqdPowerParam item Name = 'a' end", "42: esperado 'item' ou 'end'"},
        {"object TkqdPowerParam item Name 'a' end end", "33: esperado '='"},
        {"object TkqdPowerParam item Name = a end end", "35: esperado texto entre aspas"},
        {"object TkqdPowerParam item Name = 'a end end", "35: texto entre aspas sem fim"},
        {"object TkqdPowerParam item Nome = 'a' end end", "28: propriedade desconhecida 'Nome'"},
        {"object TkqdPowerParam item Name = 'a' Kind = Texto end end", "46: tipo desconhecido"},
        {"object TkqdPowerParam item Name = 'a' Kind = 'String' end end", "46: tipo desconhecido"},
        {"object TkqdPowerParam item Name = 'a' name = 'b' end end", "39: propriedade repetida 'name'"},
        {"object TkqdPowerParam item Kind = Date Kind = Date Name = 'a' end end", "40: propriedade repetida 'Kind'"},
        {"object TkqdPowerParam item Caption = 'x' end end", "23: item sem nome"},
        {"object TkqdPowerParam item Name = '' end end", "23: item sem nome"},
        {"object TkqdPowerParam item Name = 'a' end item Name = 'A' end end", "43: item repetido 'A'"},
        {"object TkqdPowerParam end end", "27: texto após o 'end' final"},
        {"object TkqdPowerParam item = end end", "28: esperado nome de propriedade ou 'end'"},
        {"object TkqdPowerParam; end", "22: caractere inesperado"},
        {"object TkqdPowerParam item Name = '" + std::string(129, 'n') + "' end end", "23: nome de item longo demais"},
    };
    // A text that parses raises ADD_FAILURE, while any error other than EParserError escapes the
    // catch and fails the test.
    for (const TextoRuim& caso : casos) {
        SCOPED_TRACE(caso.texto);
        try {
            CriarObjeto(caso.texto);
            ADD_FAILURE() << "aceito";
        } catch (const EParserError& e) {
            EXPECT_EQ(e.Message(), kPrefixo + caso.mensagem);
        }
    }
}

TEST(Nutilobjecttext, KeepsToItsLimits) {
    std::string itens;
    // Builds exactly kMaxItens items, each with a distinct name "p0", "p1", and so on, so that
    // only the count can be at fault.
    for (int i = 0; i < Nutilobjecttext::kMaxItens; ++i) itens += "item Name='p" + std::to_string(i) + "' end ";
    EXPECT_EQ(CriarObjeto("object TkqdPowerParam " + itens + "end")->GetCount(), Nutilobjecttext::kMaxItens);
    const std::string excesso = "object TkqdPowerParam " + itens + "item Name='x' end end";
    // Adding one more item past kMaxItens makes the parse fail.
    EXPECT_THROW(CriarObjeto(excesso), EParserError);

    // The caption alone fills kMaxTamanhoTexto, so the object text as a whole is over the size
    // limit. The error points at the first byte past the limit rather than at the caption.
    const std::string longo = "object TkqdPowerParam item Name='a' Caption='" +
                              std::string(Nutilobjecttext::kMaxTamanhoTexto, 'c') + "' end end";
    try {
        CriarObjeto(longo);
        ADD_FAILURE() << "aceito";
    } catch (const EParserError& e) {
        EXPECT_EQ(e.Message(), "Texto de objeto inválido na posição 65537: texto maior que 65536 bytes");
    }
}
