/*
 * Exercises the in-memory table through its public calls only. MakeTable defines five fields,
 * opens the table, appends the given rows and moves to the first row; AppendRecord accepts a row
 * shorter than the field list, as {1} is. Codes walks the visible rows from First to Eof reading
 * CODIGO, so most expectations compare a walk order with an expected list. The tests cover cursor
 * edges, field lookup and conversion on writes, edit states, index order and FindKey, clones that
 * share rows, CopyFrom, and the row stamp.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/memtable/TnClientDataSet.h"

namespace {

// CODIGO, GRUPO, NOME (10 characters), VALOR, DATA; rows appended as given.
std::unique_ptr<TnClientDataSet> MakeTable(const std::vector<std::vector<Variant>>& rows) {
    auto table = std::make_unique<TnClientDataSet>();
    table->FieldDefs().Add("CODIGO", TFieldType::ftInteger);
    table->FieldDefs().Add("GRUPO", TFieldType::ftInteger);
    table->FieldDefs().Add("NOME", TFieldType::ftString, 10);
    table->FieldDefs().Add("VALOR", TFieldType::ftFloat);
    table->FieldDefs().Add("DATA", TFieldType::ftDate);
    table->CreateDataSet();
    for (const auto& row : rows) table->AppendRecord(row);
    table->First();
    return table;
}

// The codes of the visible rows, walked from the first to Eof.
std::vector<int> Codes(TnClientDataSet& table) {
    // Leaves the cursor on the last visible row with Eof set, because Next on the last row does
    // not move past it; later steps start from there unless they reposition.
    std::vector<int> codes;
    for (table.First(); !table.Eof(); table.Next()) codes.push_back(table.FieldByName("CODIGO")->AsInteger());
    return codes;
}

// Reads the current row, so on an empty table it gives 0 rather than throwing.
int Code(const TnClientDataSet& table) { return table.FieldByName("CODIGO")->AsInteger(); }

// Returns "" when nothing is thrown, so comparing with a message also checks that the call threw;
// exceptions not derived from Exception pass through.
std::string MessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Exception& error) {
        return error.Message();
    }
    return "";
}

}  // namespace

// Eof is a flag on the last row, not a position past it: CODIGO still reads 3, and Prior both
// clears the flag and moves to row 2.
TEST(TnClientDataSetCursor, NextOnLastRowSetsEofAndStaysThere) {
    auto table = MakeTable({{1}, {2}, {3}});
    EXPECT_TRUE(table->Bof());
    EXPECT_FALSE(table->Eof());
    table->Next();
    EXPECT_FALSE(table->Bof());
    table->Next();
    EXPECT_EQ(table->RecNo(), 3);
    EXPECT_FALSE(table->Eof());
    table->Next();
    EXPECT_TRUE(table->Eof());
    EXPECT_EQ(Code(*table), 3);
    table->Prior();
    EXPECT_FALSE(table->Eof());
    EXPECT_EQ(Code(*table), 2);

    // Last sets Eof straight away, and Prior on the first row sets Bof without moving.
    table->Last();
    EXPECT_TRUE(table->Eof());
    EXPECT_EQ(Code(*table), 3);
    table->First();
    table->Prior();
    EXPECT_TRUE(table->Bof());
    EXPECT_EQ(Code(*table), 1);
}

// With no rows both flags stay set, RecNo is 0, navigation does nothing, and every field reads as
// null: "", 0 and 0.0.
TEST(TnClientDataSetCursor, EmptyTableReadsAsBlankValues) {
    auto table = MakeTable({});
    EXPECT_TRUE(table->Eof());
    EXPECT_TRUE(table->Bof());
    EXPECT_TRUE(table->IsEmpty());
    EXPECT_EQ(table->RecNo(), 0);
    EXPECT_EQ(table->RecordCount(), 0);
    table->Next();
    table->Prior();
    table->Last();
    EXPECT_TRUE(table->Eof() && table->Bof());
    EXPECT_TRUE(table->FieldByName("NOME")->IsNull());
    EXPECT_EQ(table->FieldByName("NOME")->AsString(), "");
    EXPECT_EQ(table->FieldByName("CODIGO")->AsInteger(), 0);
    EXPECT_EQ(table->FieldByName("VALOR")->AsFloat(), 0.0);
}

// Case is folded for accented letters too, so "DESCRIÇÃO" finds "Descrição", but accents still
// count, so "Codigo" misses "Código"; FindField gives nullptr where FieldByName throws.
TEST(TnClientDataSetFields, LookUpByNameIgnoringCaseAccentsIncluded) {
    TnClientDataSet table;
    table.FieldDefs().Add("Descrição", TFieldType::ftString, 20);
    table.FieldDefs().Add("Código", TFieldType::ftInteger);
    table.CreateDataSet();
    EXPECT_EQ(table.FieldByName("DESCRIÇÃO"), table.Fields(0));
    EXPECT_EQ(table.FindField("código")->GetIndex(), 1);
    EXPECT_EQ(table.FindField("Codigo"), nullptr);
    EXPECT_EQ(MessageOf([&] { table.FieldByName("Valor"); }), "Campo 'Valor' não encontrado.");
    EXPECT_THROW(table.Fields(2), Exception);
}

// Names that differ only in case count as repeated; CreateDataSet throws and the table stays
// closed.
TEST(TnClientDataSetFields, RejectsRepeatedNames) {
    TnClientDataSet table;
    table.FieldDefs().Add("Nome", TFieldType::ftString);
    table.FieldDefs().Add("NOME", TFieldType::ftString);
    EXPECT_THROW(table.CreateDataSet(), EDatabaseError);
    EXPECT_FALSE(table.Active());
}

TEST(TnClientDataSetFields, WritesConvertToTheFieldType) {
    auto table = MakeTable({});
    table->Append();
    TField& code = *table->FieldByName("CODIGO");
    TField& name = *table->FieldByName("NOME");
    TField& value = *table->FieldByName("VALOR");
    TField& date = *table->FieldByName("DATA");

    // Text is parsed into the field's own kind, and empty text stores null rather than 0.
    code.SetAsString("5");
    EXPECT_EQ(code.Value().kind(), Variant::Kind::Integer);
    EXPECT_EQ(code.AsInteger(), 5);
    code.SetAsString("");
    EXPECT_TRUE(code.IsNull());
    EXPECT_THROW(code.SetAsString("cinco"), EConvertError);
    // 2^40 does not fit the integer field, so the write throws instead of truncating.
    EXPECT_THROW(code.SetAsInteger(int64_t{1} << 40), EConvertError);

    value.SetAsInteger(2);
    EXPECT_EQ(value.Value().kind(), Variant::Kind::Float);

    // A date field accepts ISO text, and the 0.75 of a day written below is dropped, so only the
    // date is kept.
    date.SetValue(Variant("2024-03-15"));
    EXPECT_EQ(date.Value().kind(), Variant::Kind::Date);
    EXPECT_EQ(date.AsDateTime(), EncodeDate(2024, 3, 15));
    date.SetAsDateTime(EncodeDate(2024, 3, 15) + 0.75);
    EXPECT_EQ(date.AsDateTime(), EncodeDate(2024, 3, 15));
    // Display uses day/month/year and a comma decimal, which SetAsString("2,5") also accepts.
    EXPECT_EQ(date.DisplayText(), "15/03/2024");
    value.SetAsString("2,5");
    EXPECT_EQ(value.DisplayText(), "2,5");

    name.SetAsInteger(42);
    EXPECT_EQ(name.Value().kind(), Variant::Kind::String);
    name.SetAsString("çãoéçãoéçãoé");  // 12 characters, 24 bytes
    // The size counts characters, not bytes: 12 characters become 10, which take 20 bytes.
    EXPECT_EQ(name.AsString(), "çãoéçãoéçã");
    EXPECT_EQ(Utf8Length(name.AsString()), 10u);
}

// A text that is no number (or date), written to a field of that type or read as one, is
// refused naming the field, as a stored value is.
TEST(TnClientDataSetFields, ATextThatIsNoNumberNamesTheField) {
    // NOME holds "abc", so each numeric or date read of it fails with the column name in the
    // message.
    auto table = MakeTable({{1, 1, "abc"}});
    const TField& name = *table->FieldByName("NOME");
    EXPECT_EQ(MessageOf([&] { name.AsFloat(); }), "Valor 'abc' da coluna NOME não é um número válido.");
    EXPECT_EQ(MessageOf([&] { name.AsInteger(); }), "Valor 'abc' da coluna NOME não é um número inteiro válido.");
    EXPECT_EQ(MessageOf([&] { name.AsLargeInt(); }), "Valor 'abc' da coluna NOME não é um número inteiro válido.");
    EXPECT_EQ(MessageOf([&] { name.AsDateTime(); }), "Valor 'abc' da coluna NOME não é uma data válida.");
    table->Edit();
    EXPECT_EQ(MessageOf([&] { table->FieldByName("CODIGO")->SetAsString("cinco"); }),
              "Valor 'cinco' da coluna CODIGO não é um número inteiro válido.");
    EXPECT_EQ(MessageOf([&] { table->FieldByName("VALOR")->SetAsString("1,5x"); }),
              "Valor '1,5x' da coluna VALOR não é um número válido.");
    // 31 February is refused as a date that does not exist, not for its format.
    EXPECT_EQ(MessageOf([&] { table->FieldByName("DATA")->SetAsString("31/02/2024"); }),
              "Valor '31/02/2024' da coluna DATA não é uma data válida.");
}

// A string field with size 2 keeps 2 characters; the memo field, given no size, keeps all 4.
TEST(TnClientDataSetFields, TextIsCutToTheSizeInCharacters) {
    TnClientDataSet table;
    table.FieldDefs().Add("SIGLA", TFieldType::ftString, 2);
    table.FieldDefs().Add("TEXTO", TFieldType::ftMemo);
    table.CreateDataSet();
    table.AppendRecord({"çãoé", "çãoé"});
    EXPECT_EQ(table.FieldByName("SIGLA")->AsString(), "çã");
    EXPECT_EQ(table.FieldByName("TEXTO")->AsString(), "çãoé");
}

// After the first row is opened the table is in browse state, where field writes and Post throw;
// once closed, even navigation throws.
TEST(TnClientDataSetFields, WritingOutsideEditOrInsertRaises) {
    auto table = MakeTable({{1}});
    EXPECT_EQ(MessageOf([&] { table->FieldByName("CODIGO")->SetAsInteger(2); }),
              "Conjunto de dados não está em modo de edição ou inserção.");
    EXPECT_THROW(table->Post(), Exception);
    table->Close();
    EXPECT_FALSE(table->Active());
    EXPECT_THROW(table->Edit(), Exception);
    EXPECT_THROW(table->First(), Exception);
}

TEST(TnClientDataSetEditing, AppendInsertCancelAndNavigationPosts) {
    auto table = MakeTable({{1}, {2}});
    // Insert on the last row (2) places the new row before it, and after Post the cursor is on the
    // new row: 1, 9, 2.
    table->Last();
    table->Insert();
    table->FieldByName("CODIGO")->SetAsInteger(9);
    table->Post();
    EXPECT_EQ(Code(*table), 9);
    EXPECT_EQ(Codes(*table), (std::vector<int>{1, 9, 2}));

    table->Append();
    table->FieldByName("CODIGO")->SetAsInteger(7);
    // Cancel discards the appended 7; the second Append writes nothing, so moving away adds no
    // row, as the final count of 4 confirms.
    table->Cancel();
    table->Append();  // nothing written: moving away drops it
    table->First();
    table->Edit();
    table->FieldByName("CODIGO")->SetAsInteger(5);
    table->Next();  // moving away posts what was written
    EXPECT_EQ(Codes(*table), (std::vector<int>{5, 9, 2}));

    table->AppendRecord({8, Variant(), "x"});
    EXPECT_EQ(Code(*table), 8);
    EXPECT_TRUE(table->FieldByName("GRUPO")->IsNull());
    // The text does not convert, so the record is not added and the table goes back to browse with
    // 4 rows.
    EXPECT_THROW(table->AppendRecord({"oito"}), EConvertError);
    EXPECT_EQ(table->State(), TDataSetState::dsBrowse);
    EXPECT_EQ(table->RecordCount(), 4);
}

TEST(TnClientDataSetEditing, EditThatChangesTheKeyMovesTheRow) {
    auto table = MakeTable({{1}, {2}, {3}, {4}});
    // With the CODIGO index, the edited row moves from first to last (RecNo 4 of 4) and the cursor
    // follows it; the appended 0 lands at RecNo 1.
    table->SetIndexFieldNames("CODIGO");
    table->Edit();
    table->FieldByName("CODIGO")->SetAsInteger(10);
    table->Post();
    EXPECT_EQ(Code(*table), 10);
    EXPECT_EQ(table->RecNo(), 4);
    table->Append();
    table->FieldByName("CODIGO")->SetAsInteger(0);
    table->Post();
    EXPECT_EQ(table->RecNo(), 1);
    EXPECT_EQ(Codes(*table), (std::vector<int>{0, 2, 3, 4, 10}));
}

TEST(TnClientDataSetEditing, DeleteMovesToTheNextOrTheNewLastRow) {
    auto table = MakeTable({{1}, {2}, {3}});
    // Deleting row 2 moves to row 3; deleting the last row moves to the new last row (1) with Eof
    // clear; deleting the only row leaves an empty table, and Delete then throws.
    table->Next();
    table->Delete();
    EXPECT_EQ(Code(*table), 3);
    table->Delete();
    EXPECT_EQ(Code(*table), 1);
    EXPECT_FALSE(table->Eof());
    table->Delete();
    EXPECT_TRUE(table->IsEmpty());
    EXPECT_TRUE(table->Eof() && table->Bof());
    EXPECT_THROW(table->Delete(), Exception);
}

TEST(TnClientDataSetEditing, EmptyDataSetRemovesEveryRow) {
    auto table = MakeTable({{1}, {2}});
    // The table stays open after EmptyDataSet, so appends go on working.
    table->EmptyDataSet();
    EXPECT_EQ(table->RecordCount(), 0);
    table->AppendRecord({3});
    EXPECT_EQ(Codes(*table), std::vector<int>{3});
}

TEST(TnClientDataSetIndex, OrdersByFieldsKeepingTiesInInsertionOrder) {
    // Ties keep insertion order: GRUPO 1 holds codes 2, 4, 5 and GRUPO 2 holds 1, 3, giving 2, 4,
    // 5, 1, 3.
    auto table = MakeTable({{1, 2, "b"}, {2, 1, "c"}, {3, 2, "a"}, {4, 1, "c"}, {5, 1, "a"}});
    table->SetIndexFieldNames("GRUPO");
    EXPECT_EQ(Codes(*table), (std::vector<int>{2, 4, 5, 1, 3}));
    // Names are trimmed and matched ignoring case, and the trailing empty part is skipped; within
    // GRUPO 1, NOME a(5) comes before c(2) and c(4), and GRUPO 2 gives a(3) then b(1).
    table->SetIndexFieldNames(" grupo ; Nome ;");
    EXPECT_EQ(Codes(*table), (std::vector<int>{5, 2, 4, 3, 1}));
    table->SetIndexFieldNames("");
    EXPECT_EQ(Codes(*table), (std::vector<int>{1, 2, 3, 4, 5}));

    // An unknown name refuses the whole list, and IndexFieldNames afterwards reads empty, so GRUPO
    // was not applied on its own.
    EXPECT_EQ(MessageOf([&] { table->SetIndexFieldNames("GRUPO;CIDADE"); }), "Campo 'CIDADE' não encontrado.");
    EXPECT_EQ(table->IndexFieldNames(), "");
}

TEST(TnClientDataSetIndex, IndexSetBeforeCreationAppliesOnOpen) {
    TnClientDataSet table;
    table.FieldDefs().Add("CODIGO", TFieldType::ftInteger);
    // The index named before the table is opened orders rows appended later.
    table.SetIndexFieldNames("CODIGO");
    table.CreateDataSet();
    for (int code : {3, 1, 2}) table.AppendRecord({code});
    EXPECT_EQ(Codes(table), (std::vector<int>{1, 2, 3}));
}

TEST(TnClientDataSetIndex, FindKeyOnWholeOrLeadingKey) {
    auto table = MakeTable({{1, 2, "b"}, {2, 1, "c"}, {3, 2, "a"}, {4, 1, "c"}, {5, 1, "a"}});
    table->SetIndexFieldNames("GRUPO;NOME");

    // Codes 2 and 4 both hold (1, "c"); FindKey lands on 2, the first in index order.
    EXPECT_TRUE(table->FindKey({1, "c"}));
    EXPECT_EQ(Code(*table), 2);
    EXPECT_FALSE(table->Eof() || table->Bof());
    // A key shorter than the index matches on the leading fields: GRUPO 2 ordered by NOME begins
    // with a(3).
    EXPECT_TRUE(table->FindKey({"2"}));  // text converted to the integer field
    EXPECT_EQ(Code(*table), 3);
    // A failed search returns false and leaves the cursor where it was.
    EXPECT_FALSE(table->FindKey({1, "z"}));
    EXPECT_EQ(Code(*table), 3);

    // The filter hides code 2, so the same key now finds 4.
    table->SetFilter("CODIGO <> 2");
    table->SetFiltered(true);
    EXPECT_TRUE(table->FindKey({1, "c"}));
    EXPECT_EQ(Code(*table), 4);

    // More values than index fields, a value that cannot convert, or no index at all all throw.
    EXPECT_THROW(table->FindKey({1, "c", 3}), Exception);
    EXPECT_THROW(table->FindKey({"um"}), EConvertError);
    table->SetIndexFieldNames("");
    EXPECT_THROW(table->FindKey({1}), Exception);
}

TEST(TnClientDataSetIndex, FindsEveryKeyOfAShuffledTable) {
    TnClientDataSet table;
    table.FieldDefs().Add("CODIGO", TFieldType::ftInteger);
    table.FieldDefs().Add("CHAVE", TFieldType::ftString, 8);
    table.SetIndexFieldNames("CHAVE;CODIGO");
    table.CreateDataSet();
    const int count = 2000;
    for (int i = 0; i < count; ++i) {
        // 7919 shares no factor with 2000 (2^4·5^3), so i*7919 mod 2000 visits each code in
        // 0..1999 once: i=1 gives 1919, i=2 gives 1838.
        const int code = (i * 7919) % count;  // every code once, out of order
        table.AppendRecord({code, "K" + std::to_string(code % 13)});
    }
    std::vector<int> walked = Codes(table);
    ASSERT_EQ(walked.size(), static_cast<size_t>(count));
    for (int code = 0; code < count; ++code) {
        ASSERT_TRUE(table.FindKey({"K" + std::to_string(code % 13), code}));
        ASSERT_EQ(Code(table), code);
        // RecNo is the 1-based position in index order, so the found row must sit at that place in
        // the walk.
        ASSERT_EQ(walked[table.RecNo() - 1], code);
    }
}

TEST(TnClientDataSetClone, SharesRowsWithItsOwnCursorIndexAndFilter) {
    auto table = MakeTable({{1}, {2}, {3}});
    // The clone gets its own cursor, index and filter over the same rows; here it orders by CODIGO
    // and stands on code 3.
    auto clone = table->Clone();
    clone->SetIndexFieldNames("CODIGO");
    clone->Last();

    table->Last();
    // The row appended through the table shows in the clone at the head of its order, yet its
    // cursor stays on code 3; the table itself keeps store order.
    table->AppendRecord({0});
    EXPECT_EQ(Code(*clone), 3);
    EXPECT_EQ(clone->RecordCount(), 4);
    EXPECT_EQ(Codes(*clone), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(Codes(*table), (std::vector<int>{1, 2, 3, 0}));

    ASSERT_TRUE(clone->FindKey({2}));
    clone->Edit();
    clone->FieldByName("NOME")->SetAsString("dois");
    clone->Post();
    // The table's second row in store order is code 2, so it shows the name written through the
    // clone, and deleting it removes it from the clone too.
    table->First();
    table->Next();
    EXPECT_EQ(table->FieldByName("NOME")->AsString(), "dois");
    table->Delete();
    EXPECT_EQ(Code(*clone), 3);
    EXPECT_EQ(clone->RecordCount(), 3);

    // The clone's filter hides code 0 only in the clone; the table still counts 3.
    clone->SetFilter("CODIGO > 0");
    clone->SetFiltered(true);
    EXPECT_EQ(clone->RecordCount(), 2);
    EXPECT_EQ(table->RecordCount(), 3);
}

TEST(TnClientDataSetClone, EditOfARowRemovedByAnotherViewRaises) {
    auto table = MakeTable({{1}, {2}});
    auto clone = table->Clone();
    // The clone's pending edit is on row 1, which the table then deletes, so Post throws and
    // Cancel leaves only row 2.
    clone->Edit();
    clone->FieldByName("NOME")->SetAsString("x");
    table->Delete();
    EXPECT_THROW(clone->Post(), Exception);
    clone->Cancel();
    EXPECT_EQ(Codes(*clone), std::vector<int>{2});
}

TEST(TnClientDataSetCopy, CopiesFieldsAndEveryRowInStoreOrder) {
    auto source = MakeTable({{3, 1, "c"}, {1, 2, "a"}, {2, 3, "b"}});
    source->SetIndexFieldNames("CODIGO");
    source->SetFilter("CODIGO > 1");
    source->SetFiltered(true);

    TnClientDataSet copy;
    // Field definitions, sizes included, are copied, and every row in store order, ignoring the
    // source's index and filter: 3, 1, 2.
    copy.CopyFrom(*source);
    EXPECT_EQ(copy.FieldCount(), 5);
    EXPECT_EQ(copy.FieldDefs()[2].Size, 10);
    EXPECT_EQ(Codes(copy), (std::vector<int>{3, 1, 2}));

    // The copy holds its own rows, so its edit leaves the source's filtered, indexed view at 2, 3.
    copy.First();
    copy.Edit();
    copy.FieldByName("CODIGO")->SetAsInteger(30);
    copy.Post();
    EXPECT_EQ(Codes(*source), (std::vector<int>{2, 3}));
}

// The current row's stamp stays while nothing can have changed the values of the row under the
// cursor, and changes with whatever may have: another row, a change to the rows, an edit.
TEST(TnClientDataSetRowStamp, ChangesWithWhateverMayChangeTheCurrentRow) {
    using Step = std::function<void(TnClientDataSet&)>;
    // Each case has a setup step run before the stamp is taken, and an action run after it; none,
    // last, edit and write are shared between cases.
    const Step none = [](TnClientDataSet&) {};
    const Step last = [](TnClientDataSet& t) { t.Last(); };
    const Step edit = [](TnClientDataSet& t) { t.Edit(); };
    const Step write = [](TnClientDataSet& t) { t.FieldByName("NOME")->SetAsString("x"); };
    struct Case {
        const char* name;
        Step before;
        Step action;
        bool changes;
    };
    const std::vector<Case> cases = {
        {"reading the row and the cursor", none,
         [](TnClientDataSet& t) {
             Code(t);
             t.Eof();
             t.RecNo();
             t.RecordCount();
         },
         false},
        {"Next on the last row", last, [](TnClientDataSet& t) { t.Next(); }, false},
        {"an edit cancelled", none,
         [&](TnClientDataSet& t) {
             // Edit alone changes the stamp, yet edit, write and Cancel together end with the
             // stamp from before.
             edit(t);
             write(t);
             t.Cancel();
         },
         false},
        {"Next", none, [](TnClientDataSet& t) { t.Next(); }, true},
        {"Prior", last, [](TnClientDataSet& t) { t.Prior(); }, true},
        {"Last", none, last, true},
        {"FindKey of another row", [](TnClientDataSet& t) { t.SetIndexFieldNames("CODIGO"); },
         [](TnClientDataSet& t) { t.FindKey({2}); }, true},
        {"Edit", none, edit, true},
        {"a value written while editing", edit, write, true},
        {"Post",
         [&](TnClientDataSet& t) {
             edit(t);
             write(t);
         },
         [](TnClientDataSet& t) { t.Post(); }, true},
        {"Delete", none, [](TnClientDataSet& t) { t.Delete(); }, true},
        {"Insert", none, [](TnClientDataSet& t) { t.Insert(); }, true},
        {"Append", none, [](TnClientDataSet& t) { t.Append(); }, true},
        {"a value written while inserting", [](TnClientDataSet& t) { t.Append(); }, write, true},
        {"AppendRecord", none, [](TnClientDataSet& t) { t.AppendRecord({4}); }, true},
        {"another row deleted through a clone", none, [](TnClientDataSet& t) { t.Clone()->Delete(); }, true},
        {"EmptyDataSet", none, [](TnClientDataSet& t) { t.EmptyDataSet(); }, true},
        {"Close", none, [](TnClientDataSet& t) { t.Close(); }, true},
        {"reopened over as many other rows", none,
         [](TnClientDataSet& t) {
             // Same row count and position after reopening, still a new stamp, so the stamp does
             // not follow position and count alone.
             t.Close();
             t.CreateDataSet();
             for (int code : {7, 8, 9}) t.AppendRecord({code});
             t.First();
         },
         true},
    };
    for (const Case& each : cases) {
        // A fresh three-row table per case, so no case sees another case's changes.
        auto table = MakeTable({{1}, {2}, {3}});
        each.before(*table);
        const TnRowStamp before = table->RowStamp();
        each.action(*table);
        EXPECT_EQ(table->RowStamp() != before, each.changes) << each.name;
    }
}

// Identical rows in separate data sets, or in a copy, never share a stamp, so the stamp belongs to
// the data set and does not come from the values.
TEST(TnClientDataSetRowStamp, DiffersBetweenDataSetsOfTheSameRows) {
    auto one = MakeTable({{1, 1, "a"}});
    auto other = MakeTable({{1, 1, "a"}});
    EXPECT_NE(one->RowStamp(), other->RowStamp());
    TnClientDataSet copy;
    copy.CopyFrom(*one);
    EXPECT_NE(copy.RowStamp(), one->RowStamp());
}
