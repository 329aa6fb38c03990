// Values that name objects across the plug-in boundary.

#include <gtest/gtest.h>

#include "platform/util/Handles.h"

namespace {
class Thing : public TObject {};
}  // namespace

// A registered object gets a value other than 0 and -1 that finds it again. The typed look-up
// returns null for a class the object is not. Its address text leads back to the same object. Once
// the registration goes out of scope, the same value finds nothing.
TEST(Handles, LiveObjectsOnlyAndTypeChecked) {
    Thing thing;
    int32_t value;
    {
        TnHandleRegistrado registered(&thing);
        value = registered.Valor();
        EXPECT_NE(value, 0);
        EXPECT_NE(value, -1);
        EXPECT_EQ(Handles::Procurar(value), &thing);
        EXPECT_EQ(Handles::ProcurarComo<Thing>(value), &thing);
        EXPECT_EQ(Handles::ProcurarComo<Exception>(value), nullptr);
        EXPECT_EQ(Handles::ObjetoDoTexto(Handles::TextoEndereco(value)), &thing);
    }
    EXPECT_EQ(Handles::Procurar(value), nullptr);
}

// Empty, non-numeric, zero, negative, too-long and fractional texts all resolve to null.
TEST(Handles, AddressTextThatNamesNothing) {
    for (const std::string text : {"", "abc", "0", "-1", "99999999999", "12.5"})
        EXPECT_EQ(Handles::ObjetoDoTexto(text), nullptr) << text;
}
