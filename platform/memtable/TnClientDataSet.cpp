#include "platform/memtable/TnClientDataSet.h"

#include <algorithm>

#include "platform/memtable/FieldValue.h"
#include "platform/memtable/FilterExpression.h"
#include "platform/memtable/RecordStore.h"
#include "platform/memtable/RecordView.h"

namespace {

const char* const kClosed = "Não é possível realizar esta operação em um conjunto de dados fechado.";
const char* const kOpen = "Não é possível realizar esta operação em um conjunto de dados aberto.";
const char* const kEmpty = "Não é possível realizar esta operação em um conjunto de dados vazio.";
const char* const kNotEditing = "Conjunto de dados não está em modo de edição ou inserção.";

std::unique_ptr<FilterExpression> ParseFilter(const std::string& text, const FieldLayout& layout) {
    return Trim(text).empty() ? nullptr : std::make_unique<FilterExpression>(text, layout);
}

}  // namespace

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
    // cursor can find its row again after the store changed under it.
    size_t cursor = 0;
    uint64_t cursorSerial = 0;
    bool eof = true;
    bool bof = true;

    // The row being edited or inserted.
    std::vector<Variant> buffer;
    uint64_t editedSerial = 0;
    bool modified = false;
    bool insertAhead = false;  // Insert (ahead of the current row) rather than Append

    bool Editing() const { return state == TDataSetState::dsEdit || state == TDataSetState::dsInsert; }
    const std::vector<Record*>& Rows() const { return view.Rows(); }
    const FilterExpression* ActiveFilter() const { return filtered ? filter.get() : nullptr; }

    void RequireActive() const {
        if (!store) throw Exception(kClosed);
    }

    // Builds fields, order and filter over a store and stands on its first row; nothing
    // changes when the index field names or the filter do not fit the store's fields.
    void Open(std::shared_ptr<RecordStore> opened) {
        const FieldLayout& layout = opened->Layout();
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
        view.Rebuild(*store);
        state = TDataSetState::dsBrowse;
        buffer.clear();
        GoFirst();
    }

    void Close() {
        state = TDataSetState::dsInactive;
        view = RecordView();
        filter.reset();
        fields.clear();
        store.reset();
        buffer.clear();
        Settle(0);
    }

    // Catches up with changes made through another data set over the same store.
    void Sync() {
        if (!view.Stale(*store)) return;
        view.Rebuild(*store);
        const std::vector<Record*>& rows = Rows();
        const auto same = std::find_if(rows.begin(), rows.end(), [this](const Record* r) { return r->serial == cursorSerial; });
        if (same != rows.end()) {
            MoveTo(same - rows.begin());
        } else if (rows.empty()) {
            Settle(0);
        } else {
            MoveTo(std::min(cursor, rows.size() - 1));
        }
    }

    void MoveTo(size_t position) {
        cursor = position;
        cursorSerial = Rows()[position]->serial;
    }

    // Stands on the row at position (or the last one) after the rows changed.
    void Settle(size_t position) {
        if (!store || Rows().empty()) {
            cursor = 0;
            cursorSerial = 0;
            eof = bof = true;
            return;
        }
        MoveTo(std::min(position, Rows().size() - 1));
        eof = bof = false;
    }

    void GoFirst() {
        Settle(0);
        bof = true;
    }

    // Index or filter changed: order the rows again and stand on the first one.
    void Reorder(bool resort) {
        if (resort || view.Stale(*store)) {
            view.Rebuild(*store);
        } else {
            view.Refilter();
        }
        GoFirst();
    }

    // A pending edit is posted when something was written, dropped otherwise.
    void CheckBrowseMode() {
        RequireActive();
        if (!Editing()) return;
        if (modified) {
            Post();
        } else {
            Cancel();
        }
    }

    void StartInsert(bool ahead) {
        CheckBrowseMode();
        buffer.assign(fields.size(), Variant());
        state = TDataSetState::dsInsert;
        modified = false;
        insertAhead = ahead;
    }

    void Post() {
        RequireActive();
        if (!Editing()) throw Exception(kNotEditing);
        Sync();
        size_t position = 0;
        if (state == TDataSetState::dsInsert) {
            const Record* ahead = insertAhead && !Rows().empty() ? Rows()[cursor] : nullptr;
            position = view.Add(*store, std::move(buffer), ahead);
        } else {
            if (Rows().empty() || Rows()[cursor]->serial != editedSerial)
                throw Exception("O registro em edição não existe mais.");
            position = view.Update(*store, cursor, std::move(buffer));
        }
        state = TDataSetState::dsBrowse;
        buffer.clear();
        Settle(position);
    }

    void Cancel() {
        if (!Editing()) return;
        state = TDataSetState::dsBrowse;
        buffer.clear();
    }
};

// Drops the row being inserted unless it was posted, so a failed AppendRecord leaves no
// half-filled row behind.
class PendingInsert {
public:
    explicit PendingInsert(TnClientDataSet& dataSet) : dataSet_(dataSet) {}
    ~PendingInsert() {
        if (dataSet_.State() == TDataSetState::dsInsert) dataSet_.Cancel();
    }
    PendingInsert(const PendingInsert&) = delete;
    PendingInsert& operator=(const PendingInsert&) = delete;

private:
    TnClientDataSet& dataSet_;
};

TnClientDataSet::TnClientDataSet() : impl_(std::make_unique<Impl>(*this)) {}

TnClientDataSet::~TnClientDataSet() = default;

TFieldDefs& TnClientDataSet::FieldDefs() { return impl_->fieldDefs; }

void TnClientDataSet::CreateDataSet() {
    if (impl_->store) throw Exception(kOpen);
    if (impl_->fieldDefs.Count() == 0) throw Exception("Nenhum campo definido para criar o conjunto de dados.");
    impl_->Open(std::make_shared<RecordStore>(FieldLayout(impl_->fieldDefs)));
}

void TnClientDataSet::Close() { impl_->Close(); }

bool TnClientDataSet::Active() const { return impl_->store != nullptr; }

TDataSetState TnClientDataSet::State() const { return impl_->state; }

void TnClientDataSet::EmptyDataSet() {
    impl_->RequireActive();
    impl_->Cancel();
    impl_->store->Clear();
    impl_->Reorder(true);
}

int TnClientDataSet::FieldCount() const { return static_cast<int>(impl_->fields.size()); }

TField* TnClientDataSet::Fields(int index) const {
    if (index < 0 || index >= FieldCount()) throw Exception("Índice de campo fora dos limites: " + std::to_string(index) + ".");
    return impl_->fields[index].get();
}

TField* TnClientDataSet::FieldByName(const std::string& name) const {
    TField* field = FindField(name);
    if (!field) RaiseFieldNotFound(name);
    return field;
}

TField* TnClientDataSet::FindField(const std::string& name) const {
    if (!impl_->store) return nullptr;
    const int index = impl_->store->Layout().IndexOf(name);
    return index < 0 ? nullptr : impl_->fields[index].get();
}

void TnClientDataSet::First() {
    impl_->CheckBrowseMode();
    impl_->Sync();
    impl_->GoFirst();
}

// Next and Prior move only while not already at the end they go towards; at the last (first)
// row they set Eof (Bof) and stay on it.
void TnClientDataSet::Next() {
    Impl& d = *impl_;
    d.CheckBrowseMode();
    d.Sync();
    if (d.eof) return;
    d.bof = false;
    if (d.cursor + 1 < d.Rows().size()) {
        d.MoveTo(d.cursor + 1);
    } else {
        d.eof = true;
    }
}

void TnClientDataSet::Prior() {
    Impl& d = *impl_;
    d.CheckBrowseMode();
    d.Sync();
    if (d.bof) return;
    d.eof = false;
    if (d.cursor > 0) {
        d.MoveTo(d.cursor - 1);
    } else {
        d.bof = true;
    }
}

void TnClientDataSet::Last() {
    Impl& d = *impl_;
    d.CheckBrowseMode();
    d.Sync();
    d.Settle(d.Rows().empty() ? 0 : d.Rows().size() - 1);
    d.eof = true;
}

bool TnClientDataSet::Eof() const {
    if (!impl_->store) return true;
    impl_->Sync();
    return impl_->eof;
}

bool TnClientDataSet::Bof() const {
    if (!impl_->store) return true;
    impl_->Sync();
    return impl_->bof;
}

bool TnClientDataSet::IsEmpty() const {
    if (!impl_->store) return true;
    impl_->Sync();
    return impl_->Rows().empty();
}

int TnClientDataSet::RecNo() const {
    if (IsEmpty()) return 0;
    return static_cast<int>(impl_->cursor) + 1;
}

int TnClientDataSet::RecordCount() const {
    impl_->RequireActive();
    impl_->Sync();
    return static_cast<int>(impl_->Rows().size());
}

void TnClientDataSet::Append() { impl_->StartInsert(false); }

void TnClientDataSet::Insert() { impl_->StartInsert(true); }

// Editing an empty data set appends a row instead.
void TnClientDataSet::Edit() {
    Impl& d = *impl_;
    d.RequireActive();
    if (d.Editing()) return;
    d.Sync();
    if (d.Rows().empty()) {
        Append();
        return;
    }
    d.buffer = d.Rows()[d.cursor]->values;
    d.editedSerial = d.cursorSerial;
    d.state = TDataSetState::dsEdit;
    d.modified = false;
}

void TnClientDataSet::Post() { impl_->Post(); }

void TnClientDataSet::Cancel() { impl_->Cancel(); }

// Deleting while inserting drops the new row; otherwise the current row goes and the cursor
// stands on the row that followed it (or the new last row).
void TnClientDataSet::Delete() {
    Impl& d = *impl_;
    d.RequireActive();
    const bool inserting = d.state == TDataSetState::dsInsert;
    d.Cancel();
    if (inserting) return;
    d.Sync();
    if (d.Rows().empty()) throw Exception(kEmpty);
    d.Settle(d.view.Remove(*d.store, d.cursor));
}

void TnClientDataSet::AppendRecord(const std::vector<Variant>& values) {
    if (values.size() > impl_->fields.size())
        throw Exception("Foram informados " + std::to_string(values.size()) + " valores para " +
                        std::to_string(impl_->fields.size()) + " campos.");
    Append();
    PendingInsert pending(*this);
    for (size_t i = 0; i < values.size(); ++i)
        if (!values[i].IsNull()) SetFieldValue(static_cast<int>(i), values[i]);
    Post();
}

void TnClientDataSet::SetIndexFieldNames(const std::string& names) {
    Impl& d = *impl_;
    if (d.store) {
        d.CheckBrowseMode();
        d.view.SetIndex(IndexKey(names, d.store->Layout()));
        d.Reorder(true);
    }
    d.indexFieldNames = names;
}

const std::string& TnClientDataSet::IndexFieldNames() const { return impl_->indexFieldNames; }

bool TnClientDataSet::FindKey(const std::vector<Variant>& key) {
    Impl& d = *impl_;
    d.CheckBrowseMode();
    const IndexKey& index = d.view.Index();
    if (!index.Active()) throw Exception("Nenhum índice ativo para a busca por chave.");
    if (key.empty() || key.size() > index.Fields().size())
        throw Exception("A busca por chave pede de 1 a " + std::to_string(index.Fields().size()) + " valores; foram informados " +
                        std::to_string(key.size()) + ".");
    std::vector<Variant> wanted;
    wanted.reserve(key.size());
    for (size_t i = 0; i < key.size(); ++i) wanted.push_back(ToFieldValue(d.store->Layout()[index.Fields()[i]], key[i]));
    d.Sync();
    const size_t position = d.view.Find(wanted);
    if (position == d.Rows().size()) return false;
    d.Settle(position);
    return true;
}

void TnClientDataSet::SetFilter(const std::string& expression) {
    Impl& d = *impl_;
    if (d.store) {
        d.CheckBrowseMode();
        std::unique_ptr<FilterExpression> parsed = ParseFilter(expression, d.store->Layout());
        d.view.SetFilter(d.filtered ? parsed.get() : nullptr);
        d.filter = std::move(parsed);
        d.Reorder(false);
    }
    d.filterText = expression;
}

const std::string& TnClientDataSet::Filter() const { return impl_->filterText; }

void TnClientDataSet::SetFiltered(bool filtered) {
    Impl& d = *impl_;
    if (filtered == d.filtered) return;
    if (d.store) d.CheckBrowseMode();
    d.filtered = filtered;
    if (!d.store) return;
    d.view.SetFilter(d.ActiveFilter());
    d.Reorder(false);
}

bool TnClientDataSet::Filtered() const { return impl_->filtered; }

std::unique_ptr<TnClientDataSet> TnClientDataSet::Clone() const {
    impl_->RequireActive();
    auto clone = std::make_unique<TnClientDataSet>();
    Impl& c = *clone->impl_;
    c.fieldDefs = impl_->store->Layout().Definitions();
    c.indexFieldNames = impl_->indexFieldNames;
    c.filterText = impl_->filterText;
    c.filtered = impl_->filtered;
    c.Open(impl_->store);
    return clone;
}

void TnClientDataSet::CopyFrom(const TnClientDataSet& source) {
    source.impl_->RequireActive();
    auto copy = std::make_shared<RecordStore>(*source.impl_->store);
    TFieldDefs defs = copy->Layout().Definitions();
    impl_->Open(std::move(copy));
    impl_->fieldDefs = std::move(defs);
}

const Variant& TnClientDataSet::FieldValue(int index) const {
    static const Variant kNoValue;
    const Impl& d = *impl_;
    if (d.Editing()) return d.buffer[index];
    impl_->Sync();
    return d.Rows().empty() ? kNoValue : d.Rows()[d.cursor]->values[index];
}

void TnClientDataSet::SetFieldValue(int index, const Variant& value) {
    Impl& d = *impl_;
    if (!d.Editing()) throw Exception(kNotEditing);
    d.buffer[index] = ToFieldValue(d.store->Layout()[index], value);
    d.modified = true;
}
