/*
 * Keeps the open state of a client data set over a shared record store: the field objects, the
 * ordered and filtered view of its rows, the cursor and the edit buffer. Open and Close set up and
 * tear down that state, and the operations that call RequireActive throw while store is not set.
 * The cursor is kept both as a position in the view and as the serial of the row there, so Sync
 * can find the same row again after another data set changed the store. Edits go into buffer and
 * reach the store only through Post, which hands the buffer to the view.
 */
#include "platform/memtable/TnClientDataSetImpl.h"

#include <algorithm>

#include "platform/memtable/FieldValue.h"

namespace {

const char* const kNotEditing = "Conjunto de dados não está em modo de edição ou inserção.";

}  // namespace

std::unique_ptr<FilterExpression> ParseFilter(const std::string& text, const FieldLayout& layout) {
    // Text that Trim leaves empty gives no filter; any other text is parsed against the layout's
    // fields.
    return Trim(text).empty() ? nullptr : std::make_unique<FilterExpression>(text, layout);
}

void TnClientDataSet::Impl::RequireActive() const {
    if (!store) throw Exception("Não é possível realizar esta operação em um conjunto de dados fechado.");
}

void TnClientDataSet::Impl::Open(std::shared_ptr<RecordStore> opened) {
    const FieldLayout& layout = opened->Layout();
    // The index key, the filter and the fields are all built before any member is touched, so if
    // one of them throws, the data set keeps its previous state.
    IndexKey index(indexFieldNames, layout);
    std::unique_ptr<FilterExpression> parsed = ParseFilter(filterText, layout);
    std::vector<std::unique_ptr<TField>> created;
    created.reserve(layout.Count());
    for (int i = 0; i < layout.Count(); ++i) created.push_back(std::make_unique<TField>(owner, layout[i], i));

    fields.swap(created);
    store = std::move(opened);
    filter = std::move(parsed);
    view = RecordView();
    view.SetIndex(std::move(index));
    view.SetFilter(ActiveFilter());
    // Rebuild runs after the index and the filter are set, so the first view already has their
    // order and rows.
    view.Rebuild(*store);
    state = TDataSetState::dsBrowse;
    buffer.clear();
    GoFirst();
}

void TnClientDataSet::Impl::Close() {
    state = TDataSetState::dsInactive;
    view = RecordView();
    filter.reset();
    fields.clear();
    store.reset();
    buffer.clear();
    Settle(0);
}

void TnClientDataSet::Impl::Sync() {
    // Returns at once while the view still matches the store.
    if (!view.Stale(*store)) return;
    view.Rebuild(*store);
    const std::vector<Record*>& rows = Rows();
    // Looks for the row the cursor stood on by its serial, since its position can shift in the
    // rebuilt view.
    const auto same = std::find_if(rows.begin(), rows.end(), [this](const Record* r) { return r->serial == cursorSerial; });
    if (same != rows.end()) {
        MoveTo(same - rows.begin());
    } else if (rows.empty()) {
        Settle(0);
    } else {
        // When that row is gone, the cursor keeps its position, clamped to the last row; e.g.
        // cursor 7 over 5 remaining rows moves to 4.
        MoveTo(std::min(cursor, rows.size() - 1));
    }
}

void TnClientDataSet::Impl::MoveTo(size_t position) {
    cursor = position;
    // The position must be below Rows().size(); Settle and Sync clamp it before calling.
    cursorSerial = Rows()[position]->serial;
}

void TnClientDataSet::Impl::Settle(size_t position) {
    // With no store or no rows, the cursor is parked at 0 with serial 0 and both ends flagged.
    if (!store || Rows().empty()) {
        cursor = 0;
        cursorSerial = 0;
        eof = bof = true;
        return;
    }
    MoveTo(std::min(position, Rows().size() - 1));
    eof = bof = false;
}

void TnClientDataSet::Impl::GoFirst() {
    Settle(0);
    // Settle clears bof, so it is raised again here for the first row.
    bof = true;
}

void TnClientDataSet::Impl::Reorder(bool resort) {
    // A full rebuild is needed when the order changed or the store moved on; otherwise only the
    // filter is applied again over the rows already held.
    if (resort || view.Stale(*store)) {
        view.Rebuild(*store);
    } else {
        view.Refilter();
    }
    GoFirst();
}

void TnClientDataSet::Impl::CheckBrowseMode() {
    RequireActive();
    if (!Editing()) return;
    // A pending edit is posted only when Write changed a value; an untouched edit or insert is
    // dropped.
    if (modified) {
        Post();
    } else {
        Cancel();
    }
}

void TnClientDataSet::Impl::StartInsert(bool ahead) {
    CheckBrowseMode();
    // The insert buffer starts with one empty Variant per field.
    buffer.assign(fields.size(), Variant());
    ++editStep;
    state = TDataSetState::dsInsert;
    modified = false;
    insertAhead = ahead;
}

// Editing an empty data set appends a row instead.
void TnClientDataSet::Impl::StartEdit() {
    RequireActive();
    if (Editing()) return;
    Sync();
    if (Rows().empty()) {
        StartInsert(false);
        return;
    }
    buffer = Rows()[cursor]->values;
    ++editStep;
    // Remembers which row is being edited, so Post can check that it is still at the cursor.
    editedSerial = cursorSerial;
    state = TDataSetState::dsEdit;
    modified = false;
}

void TnClientDataSet::Impl::Write(int index, const Variant& value) {
    if (!Editing()) throw Exception(kNotEditing);
    // The value is converted to the field's type; index must be a field position below
    // fields.size().
    buffer[index] = ToFieldValue(store->Layout()[index], value);
    ++editStep;
    modified = true;
}

void TnClientDataSet::Impl::Post() {
    RequireActive();
    if (!Editing()) throw Exception(kNotEditing);
    // Syncs first so that cursor refers to the current rows before the new or changed row is
    // placed.
    Sync();
    size_t position = 0;
    if (state == TDataSetState::dsInsert) {
        // Insert places the row ahead of the current one; Append, or an empty view, passes null.
        const Record* ahead = insertAhead && !Rows().empty() ? Rows()[cursor] : nullptr;
        position = view.Add(*store, std::move(buffer), ahead);
    } else {
        // Throws, leaving the data set in edit mode with its buffer, when another data set moved
        // or removed the edited row.
        if (Rows().empty() || Rows()[cursor]->serial != editedSerial)
            throw Exception("O registro em edição não existe mais.");
        position = view.Update(*store, cursor, std::move(buffer));
    }
    state = TDataSetState::dsBrowse;
    buffer.clear();
    // Stands on wherever the view placed the posted row.
    Settle(position);
}

void TnClientDataSet::Impl::Cancel() {
    // Does nothing outside edit or insert, and leaves the cursor where it was.
    if (!Editing()) return;
    state = TDataSetState::dsBrowse;
    buffer.clear();
}
