// Opening a table with its rows at once: values converted as writes convert them, the order
// built once after the fill.

#include <gtest/gtest.h>

#include "platform/memtable/TnClientDataSet.h"

namespace {

// Defines three fields without opening the table, so each test picks how it is filled; NOME holds
// 4 characters.
std::unique_ptr<TnClientDataSet> defined() {
    auto table = std::make_unique<TnClientDataSet>();
    table->FieldDefs().Add("CODIGO", TFieldType::ftInteger);
    table->FieldDefs().Add("NOME", TFieldType::ftString, 4);
    table->FieldDefs().Add("VALOR", TFieldType::ftFloat);
    return table;
}

}  // namespace

TEST(TnClientDataSetLoad, RowsAreConvertedLikeWritesAndOrderedByTheIndex) {
    auto loadedTable = defined();
    TnClientDataSet& loaded = *loadedTable;
    loaded.SetIndexFieldNames("NOME");
    // The rows are stored as given and the NOME order is built once after them; the third row has
    // a null CODIGO and VALOR and an empty NOME, and the integer 7 goes into the float field.
    loaded.CreateDataSet({{Variant(int64_t{2}), Variant("Zeta longo"), Variant(int64_t{7})},
                          {Variant(int64_t{1}), Variant("Alfa"), Variant(1.5)},
                          {Variant(), Variant(""), Variant()}});
    // The same rows written one at a time, the reference the loaded table must match value for
    // value.
    auto appendedTable = defined();
    TnClientDataSet& appended = *appendedTable;
    appended.SetIndexFieldNames("NOME");
    appended.CreateDataSet();
    appended.AppendRecord({Variant(int64_t{2}), Variant("Zeta longo"), Variant(int64_t{7})});
    appended.AppendRecord({Variant(int64_t{1}), Variant("Alfa"), Variant(1.5)});
    appended.AppendRecord({Variant(), Variant(""), Variant()});

    ASSERT_EQ(loaded.RecordCount(), 3);
    // Both cursors move in step in index order; the loop ends on appended's Eof, which is safe
    // because the count check has shown that both tables hold three rows.
    for (TnClientDataSet* table : {&loaded, &appended}) table->First();
    while (!appended.Eof()) {
        for (const char* field : {"CODIGO", "NOME", "VALOR"}) {
            EXPECT_EQ(loaded.FieldByName(field)->IsNull(), appended.FieldByName(field)->IsNull()) << field;
            EXPECT_EQ(loaded.FieldByName(field)->AsString(), appended.FieldByName(field)->AsString()) << field;
        }
        EXPECT_EQ(loaded.FieldByName("VALOR")->AsFloat(), appended.FieldByName("VALOR")->AsFloat());
        loaded.Next();
        appended.Next();
    }
    // The row with the empty name sorts first, so one Next reaches "Alfa" and the next reaches the
    // cut "Zeta".
    loaded.First();
    loaded.Next();
    EXPECT_EQ(loaded.FieldByName("NOME")->AsString(), "Alfa");
    loaded.Next();
    EXPECT_EQ(loaded.FieldByName("NOME")->AsString(), "Zeta");  // cut to the field's size
}

TEST(TnClientDataSetLoad, RowsOfTheWrongWidthAreRefused) {
    auto table = defined();
    // Two values for three fields make the fill throw, and the table is left closed rather than
    // half filled.
    EXPECT_THROW(table->CreateDataSet({{Variant(int64_t{1}), Variant("a")}}), Exception);
    EXPECT_FALSE(table->Active());
}
