/*
 * Tests the process-wide registry of data modules. RegistrarDM maps a class name, ignoring case,
 * to a factory: CriarDMNovo builds the module or throws, while CriarDM returns null.
 * TnSubstituicaoDM swaps in another factory for its scope, nests, and restores the previous one
 * when destroyed. ObjetoDoEndereco turns an address text from Handles back into a live registered
 * object of the class asked for. Registrations persist between tests, so each test uses its own
 * class names.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/datamodules/Nutilform.h"
#include "platform/util/Classes.h"
#include "platform/util/Handles.h"

namespace {

// A module that copies its parameter "pValor" into one row of its result set.
class TnDMEco : public TnDMPowerParam {
public:
    // The constructor creates the result set that Processar later fills. marca_ goes into every
    // row so that a test can tell which factory built the module.
    explicit TnDMEco(int marca = 0) : marca_(marca) {
        TnClientDataSet& resultado = CriarResultado("nClientDataSet");
        resultado.FieldDefs().Add("Valor", TFieldType::ftString, 20);
        resultado.FieldDefs().Add("Marca", TFieldType::ftInteger);
        resultado.CreateDataSet();
    }
    // The set is emptied before the append, so repeated calls still leave exactly one row; the
    // test calls Processar twice and expects one.
    void Processar() override {
        TnClientDataSet& resultado = *FindComponent("nClientDataSet");
        resultado.EmptyDataSet();
        resultado.AppendRecord({Variant(Param("pValor")), Variant(marca_)});
    }

private:
    int marca_;
};

// When nothing is thrown, the function returns text that no expected message equals, so the
// comparison fails.
std::string MessageOf(void (*action)()) {
    try {
        action();
    } catch (const Exception& error) {
        return error.Message();
    }
    return "no exception";
}

// Class, component and parameter names are all matched ignoring case. A missing parameter reads as
// an empty string, and a missing component as null.
TEST(Nutilform, CreatesRegisteredModulesByNameIgnoringCase) {
    Nutilform::RegistrarDM("TnDMEcoTeste", [] { return std::make_unique<TnDMEco>(); });
    for (const char* name : {"TnDMEcoTeste", "TNDMECOTESTE", "tndmecoteste"}) {
        SCOPED_TRACE(name);
        std::unique_ptr<TnDMPowerParam> module = Nutilform::CriarDMNovo(name);
        ASSERT_TRUE(dynamic_cast<TnDMEco*>(module.get()));
        module->PowerParam().SetValues("pValor", "abc");
        module->Processar();
        module->Processar();
        TnClientDataSet* resultado = module->FindComponent("NCLIENTDATASET");
        ASSERT_NE(resultado, nullptr);
        ASSERT_EQ(resultado->RecordCount(), 1);
        resultado->First();
        EXPECT_EQ(resultado->FieldByName("Valor")->Value().AsString(), "abc");
        EXPECT_EQ(module->Param("PVALOR"), "abc");
        EXPECT_EQ(module->Param("pAusente"), "");
        EXPECT_EQ(module->FindComponent("cdsAusente"), nullptr);
    }
}

// For an unregistered class, CriarDM returns null, whereas CriarDMNovo throws and names the class.
TEST(Nutilform, UnknownClasses) {
    EXPECT_EQ(Nutilform::CriarDM("TnDMInexistente"), nullptr);
    EXPECT_EQ(MessageOf([] { Nutilform::CriarDMNovo("TnDMInexistente"); }),
              "Classe não registrada: TnDMInexistente");
}

// The registered factory gives mark 1, a substitute gives 2, and a nested one gives 3. Leaving
// each scope restores the previous factory, so the marks go 3, then 2, then 1. A substitute for a
// name that was never registered exists only within its scope.
TEST(Nutilform, SubstitutesReplaceAndRestoreTheFactory) {
    auto marcaDe = [](const std::string& className) {
        std::unique_ptr<TnDMPowerParam> module = Nutilform::CriarDMNovo(className);
        module->Processar();
        TnClientDataSet& resultado = *module->FindComponent("nClientDataSet");
        resultado.First();
        return resultado.FieldByName("Marca")->Value().AsInt64();
    };
    Nutilform::RegistrarDM("TnDMSubstituido", [] { return std::make_unique<TnDMEco>(1); });
    {
        TnSubstituicaoDM substituto("TNDMSUBSTITUIDO", [] { return std::make_unique<TnDMEco>(2); });
        EXPECT_EQ(marcaDe("TnDMSubstituido"), 2);
        {
            TnSubstituicaoDM outro("TnDMSubstituido", [] { return std::make_unique<TnDMEco>(3); });
            EXPECT_EQ(marcaDe("TnDMSubstituido"), 3);
        }
        EXPECT_EQ(marcaDe("TnDMSubstituido"), 2);
    }
    EXPECT_EQ(marcaDe("TnDMSubstituido"), 1);
    {
        TnSubstituicaoDM novo("TnDMSoDuranteOTeste", [] { return std::make_unique<TnDMEco>(4); });
        EXPECT_EQ(marcaDe("TnDMSoDuranteOTeste"), 4);
    }
    EXPECT_EQ(Nutilform::CriarDM("TnDMSoDuranteOTeste"), nullptr);
}

// Result set names that differ only in case collide, and the constructor throws.
TEST(Nutilform, ResultSetNamesAreUnique) {
    struct TnDMDuplicado : TnDMPowerParam {
        TnDMDuplicado() {
            CriarResultado("cdsA");
            CriarResultado("CDSA");
        }
        void Processar() override {}
    };
    EXPECT_THROW(TnDMDuplicado(), Exception);
}

// A text resolves only while its TnHandleRegistrado is alive, and only to an object of the class
// asked for or a class derived from it; another class is refused with a message. Once the handles
// are gone, the module's old text fails, as do "0", "abc" and empty text.
TEST(Nutilform, AddressTextsNameOnlyLiveObjectsOfTheClass) {
    TnDMEco module;
    TkqdPowerParam outro;
    std::string textoModulo, textoOutro;
    {
        TnHandleRegistrado handleModulo(&module), handleOutro(&outro);
        textoModulo = Handles::TextoEndereco(handleModulo.Valor());
        textoOutro = Handles::TextoEndereco(handleOutro.Valor());
        EXPECT_EQ(&Nutilform::ObjetoDoEndereco<TnDMPowerParam>(textoModulo, "TnDMPowerParam"), &module);
        EXPECT_EQ(&Nutilform::ObjetoDoEndereco<TnDMEco>(textoModulo, "TnDMEco"), &module);
        try {
            Nutilform::ObjetoDoEndereco<TnDMPowerParam>(textoOutro, "TnDMPowerParam");
            ADD_FAILURE() << "no exception";
        } catch (const Exception& error) {
            EXPECT_EQ(error.Message(), "O texto de endereço '" + textoOutro +
                                           "' não indica um objeto TnDMPowerParam ativo.");
        }
    }
    for (const std::string& text : {textoModulo, std::string("0"), std::string("abc"), std::string("")}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(Nutilform::ObjetoDoEndereco<TnDMPowerParam>(text, "TnDMPowerParam"), Exception);
    }
}

}  // namespace
