#pragma once

// The state behind a TnClientDataSet: its store, its view of the rows, the cursor and the
// row being edited.

#include <memory>
#include <string>
#include <vector>

#include "platform/memtable/FilterExpression.h"
#include "platform/memtable/RecordStore.h"
#include "platform/memtable/RecordView.h"
#include "platform/memtable/TnClientDataSet.h"

struct TnClientDataSet::Impl {
    explicit Impl(TnClientDataSet& self) : owner(self) {}

    TnClientDataSet& owner;
    TFieldDefs fieldDefs;
    std::string indexFieldNames;
    std::string filterText;
    bool filtered = false;

    // While open.
    std::shared_ptr<RecordStore> store;
    std::vector<std::unique_ptr<TField>> fields;
    std::unique_ptr<FilterExpression> filter;  // null when the text is blank
    RecordView view;
    TDataSetState state = TDataSetState::dsInactive;

    // The cursor: a position in view.Rows(), and the serial of the row there so that the
    // cursor finds its row again after the store changed under it.
    size_t cursor = 0;
    uint64_t cursorSerial = 0;
    bool eof = true;
    bool bof = true;

    // The row being edited or inserted.
    std::vector<Variant> buffer;
    uint64_t editStep = 0;  // raised when an edit or insert starts and by every value written
    uint64_t editedSerial = 0;
    bool modified = false;
    bool insertAhead = false;  // Insert (ahead of the current row) rather than Append

    bool Editing() const { return state == TDataSetState::dsEdit || state == TDataSetState::dsInsert; }
    const std::vector<Record*>& Rows() const { return view.Rows(); }
    const FilterExpression* ActiveFilter() const { return filtered ? filter.get() : nullptr; }
    void RequireActive() const;

    // Builds fields, order and filter over a store and stands on its first row; nothing
    // changes when the index field names or the filter do not fit the store's fields.
    void Open(std::shared_ptr<RecordStore> opened);
    void Close();

    void Sync();  // catches up with changes made through another data set over the store
    void MoveTo(size_t position);
    void Settle(size_t position);  // stands on the row at position (or the last) after a change
    void GoFirst();
    void Reorder(bool resort);  // after the index or the filter changed; stands on the first row

    void CheckBrowseMode();  // posts a pending edit when something was written, drops it otherwise
    void StartInsert(bool ahead);
    void StartEdit();
    void Write(int index, const Variant& value);
    void Post();
    void Cancel();
};

// A filter text parsed against the fields; null when the text is blank.
std::unique_ptr<FilterExpression> ParseFilter(const std::string& text, const FieldLayout& layout);
