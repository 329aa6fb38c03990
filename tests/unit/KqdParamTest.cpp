// Report parameters and the headless dialog model.

#include <gtest/gtest.h>

#include "platform/report/Kqdclass.h"

// GetValues of an unknown name returns "" rather than raising. SetValues of an unknown name adds a
// Print parameter, which later writes in any case overwrite. That leaves three parameters.
TEST(KqdParams, NamesIgnoreCaseAndPrintParametersAppearOnWrite) {
    TkqdPowerParam params;
    params.Add("pDataIni", TkqdParamKind::Date, "01/03/2025");
    params.Add("pTítulo", TkqdParamKind::String);
    EXPECT_EQ(params.GetValues("PDATAINI"), "01/03/2025");
    EXPECT_EQ(&params.Param("PTÍTULO"), &params.Param("ptítulo"));
    EXPECT_EQ(params.GetValues("R1"), "");
    params.SetValues("R1", "Total");
    params.SetValues("r1", "Geral");
    EXPECT_EQ(params.GetCount(), 3);
    EXPECT_EQ(params.Param("R1").GetAsString(), "Geral");
    EXPECT_EQ(params.Param("R1").Kind(), TkqdParamKind::Print);
}

// Param raises for a name not present, unlike GetValues. SetValues takes names of up to 128
// characters and refuses 129. Add refuses a name already present in another case.
TEST(KqdParams, BadNamesAndMissingItemsRaise) {
    TkqdPowerParam params;
    EXPECT_THROW(params.Param("pNada"), EkqdError);
    EXPECT_THROW(params.SetValues(std::string(129, 'x'), "1"), EkqdError);
    params.SetValues(std::string(128, 'x'), "1");
    params.Add("pDup", TkqdParamKind::String);
    EXPECT_THROW(params.Add("PDUP", TkqdParamKind::String), EkqdError);
}

// Dates are read and written as dd/mm/yyyy. Writing 29/02/2024 round-trips a leap day.
TEST(KqdParams, TypedReadsConvertOrRaiseConversionErrors) {
    TkqdPowerParam params;
    TkqdParamItem& date = params.Add("pData", TkqdParamKind::Date, "15/03/2025");
    EXPECT_EQ(date.GetAsDate(), EncodeDate(2025, 3, 15));
    date.SetAsDate(EncodeDate(2024, 2, 29));
    EXPECT_EQ(date.GetAsString(), "29/02/2024");
    TkqdParamItem& number = params.Add("pTipo", TkqdParamKind::Integer, "2");
    EXPECT_EQ(number.GetAsInteger(), 2);

    // SetValue stores any text unchecked. The typed read raises EConvertError whose message gives
    // the parameter name and the text in quotes, for empty text too.
    const std::vector<std::pair<std::string, std::string>> badDates = {
        {"", "pData: '' não é uma data válida"}, {"32/01/2025", "pData: '32/01/2025' não é uma data válida"}};
    for (const auto& [text, message] : badDates) {
        date.SetValue(text);
        try {
            date.GetAsDate();
            ADD_FAILURE() << text;
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), message);
        }
    }
    number.SetValue("dois");
    EXPECT_THROW(number.GetAsInteger(), EConvertError);
}

// The Ed calls find parameters without case. The editor found by name writes through to the
// parameter's value and is the same one Editor returns.
TEST(KqdParams, DialogStatesAndEditors) {
    TkqdPowerParam params;
    params.Add("pQuebra", TkqdParamKind::Integer, "1");
    params.Add("pCodigoEmpresa", TkqdParamKind::String);
    params.EdRequiredField("PCODIGOEMPRESA", true);
    params.EdEnabledField("pcodigoempresa", false);
    EXPECT_TRUE(params.Param("pCodigoEmpresa").Required());
    EXPECT_FALSE(params.Param("pCodigoEmpresa").Enabled());
    TnFraControle& editor = params.EdFindFieldControl("pQuebra");
    editor.SetAsInteger(2);
    EXPECT_EQ(params.GetValues("pQuebra"), "2");
    EXPECT_EQ(params.Param("pQuebra").Editor().GetAsString(), "2");
}

TEST(KqdParams, EditorShowsTheNameTheValueListGivesTheValue) {
    TkqdPowerParam params;
    TkqdParamItem& diaEmissao = params.Add("pDiaEmissao", TkqdParamKind::String, "0");
    // The list gives shown-name=value pairs separated by semicolons.
    diaEmissao.SetValueList("Sim=1;Não=0");
    TnFraControle& editor = params.EdFindFieldControl("pDiaEmissao");
    // A value not in the list, and an empty value, show as themselves.
    const std::vector<std::pair<std::string, std::string>> casos = {{"0", "Não"}, {"1", "Sim"}, {"2", "2"}, {"", ""}};
    for (const auto& [valor, mostrado] : casos) {
        editor.SetAsString(valor);
        EXPECT_EQ(editor.GetDisplayText(), mostrado) << valor;
    }
    TkqdParamItem& semLista = params.Add("pDataIni", TkqdParamKind::Date, "01/03/2025");
    // Without a list, the editor shows the stored text.
    EXPECT_EQ(semLista.Editor().GetDisplayText(), "01/03/2025");
}

// Limpar empties the value and fires OnChange only when a value was there. The handler's own
// Limpar changes nothing, so it does not fire again. The second Limpar on an empty value adds no
// change, which leaves the count at 1.
TEST(TnFraControle, LimparFiresAChangeOnlyWhenTheValueChanges) {
    TkqdPowerParam params;
    TkqdParamItem& item = params.Add("pCodigoEstab", TkqdParamKind::String, "2");
    int mudancas = 0;
    item.Editor().OnChange = [&](TnFraControle& editor, TkqdParamItem& mudado) {
        ++mudancas;
        EXPECT_EQ(&mudado, &item);
        editor.Limpar();  // a handler that clears again ends: nothing changes any more
    };
    item.Editor().Limpar();
    EXPECT_EQ(item.GetAsString(), "");
    item.Editor().Limpar();
    EXPECT_EQ(mudancas, 1);
}
