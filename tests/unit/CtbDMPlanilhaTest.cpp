// The accounts data module through the report variables that act on it.

#include <gtest/gtest.h>

#include "ScriptDatabase.h"
#include "platform/datamodules/TnCtbDMPlanilha.h"
#include "platform/report/KqdSchema.h"
#include "platform/util/SysUtils.h"

namespace {

// A title with two sub-titles, one of them empty; amounts in January and March 2025.
const char* const kContas = R"(
INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Alfa'), (2, 'Beta');
INSERT INTO CONTACTB (CODIGOEMPRESA, CODIGOCONTA, CLASSIFCONTA, TIPOCONTA, DESCRCONTA) VALUES
 (1, 10, '1', 1, 'ATIVO'), (1, 11, '1.1', 1, 'CIRCULANTE'), (1, 12, '1.1.1', 2, 'Caixa'),
 (1, 13, '1.2', 1, 'VAZIO'), (1, 14, '11', 2, 'Outra raiz'), (2, 10, '1', 2, 'Da Beta');
INSERT INTO SALDOCONTACTB (CODIGOEMPRESA, CODIGOCONTA, COMPETENCIA, DEBITO, CREDITO) VALUES
 (1, 12, 202501, 100, 30), (1, 12, 202503, 10, 50), (1, 14, 202503, 7, 0), (2, 10, 202503, 1, 0);
)";

class CtbDMPlanilha : public ::testing::Test {
protected:
    static void SetUpTestSuite() { database_ = std::make_unique<ScriptDatabase>("planilha", kContas, true); }
    static void TearDownTestSuite() { database_.reset(); }

    TkqdSchema schema_;
    void SetUp() override {
        schema_.AddVariavelInterna("ctbVSetParam");
        schema_.AddVariavelInterna("ctbVSetEmpresa");
    }

    static inline std::unique_ptr<ScriptDatabase> database_;
    Nutildb::TnConexao conexao_{database_->Path()};
};

// Values of an account: balance before, debits, credits, balance.
std::string Valores(TnClientDataSet& contas, int codigo) {
    if (!contas.FindKey({Variant(codigo)})) return "ausente";
    std::string texto;
    for (int numero = 1; numero <= 4; ++numero)
        texto += (numero > 1 ? " " : "") + FloatToStr(contas.Fields(TnCtbDMPlanilha::Coluna(numero))->AsFloat());
    return texto;
}

}  // namespace

// March 2025 alone: Caixa had 70 before, 10 debited, 50 credited, 30 at the end; its titles
// carry the same; "11" is no child of "1"; the empty title has zeros.
TEST_F(CtbDMPlanilha, TitlesCarryTheirSubtreesSums) {
    TnAction acao;
    TnCtbDMPlanilha planilha(nullptr, &acao);
    schema_.RepVar.Executar(0, {planilha.Endereco(), "1", "", "01/03/2025", "31/03/2025"});
    schema_.RepVar.Executar(1, {"1"});
    TnClientDataSet& contas = planilha.PegarDS(202503, 202503, -1);
    EXPECT_EQ(Valores(contas, 12), "70 10 50 30");
    EXPECT_EQ(Valores(contas, 11), "70 10 50 30");
    EXPECT_EQ(Valores(contas, 10), "70 10 50 30");
    EXPECT_EQ(Valores(contas, 13), "0 0 0 0");
    EXPECT_EQ(Valores(contas, 14), "0 7 0 7");
    EXPECT_EQ(contas.Fields(TnCtbDMPlanilha::Coluna(5))->AsString(), "Outra raiz");

    schema_.RepVar.Executar(1, {"2"});
    TnClientDataSet& beta = planilha.PegarDS(202501, 202512, -1);
    EXPECT_EQ(beta.RecordCount(), 1);
    EXPECT_EQ(Valores(beta, 10), "0 1 0 1");
}

// The module travels as its handle: a forged or stale value is refused, never dereferenced.
TEST_F(CtbDMPlanilha, ForgedOrStaleAddressIsRefused) {
    std::string endereco;
    {
        TnCtbDMPlanilha planilha(nullptr, nullptr);
        endereco = planilha.Endereco();
    }
    for (const std::string& falso : {endereco, std::string("12345"), std::string("-1"), std::string("abc")}) {
        SCOPED_TRACE(falso);
        try {
            schema_.RepVar.Executar(0, {falso, "", "", "01/01/2025", "31/01/2025"});
            ADD_FAILURE() << "aceitou";
        } catch (const Exception& e) {
            EXPECT_NE(e.Message().find("não indica um objeto TnCtbDMPlanilha ativo"), std::string::npos) << e.Message();
        }
    }
    EXPECT_THROW(schema_.RepVar.Executar(1, {"1"}), Exception);  // no module set
}

TEST(KqdSchema, VariablesByNameIgnoringCase) {
    TkqdSchema schema;
    schema.AddVariavelTexto("ctbSocios", "1");
    EXPECT_EQ(schema.RepVar.IndexOf("CTBSOCIOS"), 0);
    EXPECT_EQ(schema.RepVar.IndexOf("ctbReplicacao"), -1);
    EXPECT_EQ(schema.RepVar.Executar(0, {"x"}), "1");
    EXPECT_THROW(schema.RepVar.Executar(1, {}), Exception);
    EXPECT_THROW(schema.RepVar.Executar(-1, {}), Exception);
    EXPECT_THROW(schema.AddVariavelTexto("CtbSocios", ""), Exception);
    EXPECT_THROW(schema.AddVariavelInterna("ctbInexistente"), Exception);
}
