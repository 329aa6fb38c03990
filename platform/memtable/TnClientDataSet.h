#pragma once

// The in-memory table every report groups, sorts and looks up with.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/util/Api.h"
#include "platform/util/Classes.h"
#include "platform/memtable/TFieldType.h"
#include "platform/util/Variant.h"

enum class TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert };

struct VLUM_API TFieldDef {
    std::string Name;
    TFieldType DataType = TFieldType::ftString;
    int Size = 0;  // characters, for ftString; 0 = unlimited
};

class VLUM_API TFieldDefs {
public:
    void Add(const std::string& name, TFieldType type, int size = 0);
    void Clear();
    int Count() const;
    const TFieldDef& operator[](int index) const;

private:
    std::vector<TFieldDef> defs_;
};

class TnClientDataSet;

// What a data set's current row is made of, so that one who read the row knows whether it may
// have changed since: the store's id and version (every change to the rows raises the version),
// the serial of the row under the cursor (0 with none) and, while a row is edited or inserted,
// the step of the edit, which starting it and every value written raise (0 otherwise). Two stamps
// of one data set that are equal mean the same values in its current row; stamps that differ
// mean only that the values may differ.
struct VLUM_API TnRowStamp {
    uint64_t Store = 0;  // 0 while closed
    uint64_t Version = 0;
    uint64_t Row = 0;
    uint64_t Edit = 0;
    bool operator==(const TnRowStamp&) const = default;
};

// A column of a data set. Reads and writes the current row (or the row being edited).
class VLUM_API TField : public TObject {
public:
    TField(TnClientDataSet& owner, TFieldDef def, int index);
    ~TField() override;

    const std::string& FieldName() const;
    TFieldType DataType() const;
    int Size() const;
    int GetIndex() const;

    Variant Value() const;
    bool IsNull() const;
    std::string AsString() const;
    int AsInteger() const;
    int64_t AsLargeInt() const;
    double AsFloat() const;
    TDateTime AsDateTime() const;
    bool AsBoolean() const;
    // Text as shown: dates under the locale's short date, floats as FloatToStr.
    std::string DisplayText() const;

    // Writing needs the data set in edit or insert state. Strings are cut to Size characters;
    // a value is converted to the field's type (EConvertError when it cannot be).
    void SetValue(const Variant& value);
    void SetAsString(const std::string& value);
    void SetAsInteger(int64_t value);
    void SetAsFloat(double value);
    void SetAsDateTime(TDateTime value);
    void SetAsBoolean(bool value);
    void Clear();

private:
    TnClientDataSet& owner_;
    TFieldDef def_;
    int index_;
};

// Rows live in a store that clones share; each data set has its own cursor, index and filter.
//
// - Next on the last row sets Eof and stays on that row; Prior on the first sets Bof.
// - Reading a field of an empty data set gives null / "" / 0.
// - IndexFieldNames: fields separated by ";" (blanks trimmed), ascending, stable (ties keep
//   insertion order). FindKey looks up the whole key or a leading part of it in O(log n) and
//   moves to the first matching row that passes the filter.
// - Filter: comparisons (= <> < > <= >=), and, or, not, parentheses, IN (...),
//   BETWEEN ... AND ..., LIKE with % and _, IS [NOT] NULL, numbers and quoted text with
//   doubled quotes. Parsed once when set; RecordCount and the cursor respect it while Filtered.
// - Field names are compared ignoring case everywhere.
class VLUM_API TnClientDataSet : public TObject {
public:
    TnClientDataSet();
    ~TnClientDataSet() override;

    TFieldDefs& FieldDefs();
    void CreateDataSet();  // builds the fields from FieldDefs; opens an empty data set
    // Builds the fields from FieldDefs and opens the data set holding these rows (one value per
    // field, converted to its type), ordered and filtered once after the fill.
    void CreateDataSet(std::vector<std::vector<Variant>> rows);
    void Close();
    bool Active() const;
    TDataSetState State() const;
    void EmptyDataSet();   // removes every row

    int FieldCount() const;
    TField* Fields(int index) const;
    TField* FieldByName(const std::string& name) const;  // Exception "Campo 'name' não encontrado."
    TField* FindField(const std::string& name) const;    // nullptr when absent

    void First();
    void Next();
    void Prior();
    void Last();
    bool Eof() const;
    bool Bof() const;
    bool IsEmpty() const;
    int RecNo() const;        // 1-based position in the current order; 0 when empty
    int RecordCount() const;  // rows visible through the filter
    TnRowStamp RowStamp() const;  // of the current row, to tell whether it may have changed

    void Append();
    void Insert();
    void Edit();
    void Post();
    void Cancel();
    void Delete();
    void AppendRecord(const std::vector<Variant>& values);

    void SetIndexFieldNames(const std::string& names);
    const std::string& IndexFieldNames() const;
    bool FindKey(const std::vector<Variant>& key);

    void SetFilter(const std::string& expression);  // EDatabaseError naming the text when it does not parse
    const std::string& Filter() const;
    void SetFiltered(bool filtered);
    bool Filtered() const;

    // A new data set over the same rows with its own cursor, index and filter.
    std::unique_ptr<TnClientDataSet> Clone() const;
    // Replaces this data set's fields and rows by a copy of the source's (all rows, unfiltered).
    void CopyFrom(const TnClientDataSet& source);

private:
    friend class TField;
    const Variant& FieldValue(int index) const;                // of the row being edited, or the current one
    void SetFieldValue(int index, const Variant& value);       // into the row being edited

    struct Impl;
    std::unique_ptr<Impl> impl_;
};
