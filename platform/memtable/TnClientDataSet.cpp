/*
 * The public data set forwards to Impl, which holds the shared store, the view with its index and
 * filter, the cursor with its Bof/Eof flags, and the edit buffer. Cursor reads call Impl's Sync
 * before using positions, because another data set over the same store may have changed its rows.
 * While closed, index and filter settings are kept only as text.
 */
#include "platform/memtable/TnClientDataSet.h"

#include "platform/memtable/FieldValue.h"
#include "platform/memtable/TnClientDataSetImpl.h"

namespace {

const char* const kOpen = "Não é possível realizar esta operação em um conjunto de dados aberto.";
const char* const kEmpty = "Não é possível realizar esta operação em um conjunto de dados vazio.";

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

}  // namespace

TnClientDataSet::TnClientDataSet() : impl_(std::make_unique<Impl>(*this)) {}

TnClientDataSet::~TnClientDataSet() = default;

TFieldDefs& TnClientDataSet::FieldDefs() { return impl_->fieldDefs; }

void TnClientDataSet::CreateDataSet() {
    // Only the presence of a store tells whether the data set is open.
    if (impl_->store) throw Exception(kOpen);
    if (impl_->fieldDefs.Count() == 0) throw Exception("Nenhum campo definido para criar o conjunto de dados.");
    impl_->Open(std::make_shared<RecordStore>(FieldLayout(impl_->fieldDefs)));
}

void TnClientDataSet::CreateDataSet(std::vector<std::vector<Variant>> rows) {
    if (impl_->store) throw Exception(kOpen);
    if (impl_->fieldDefs.Count() == 0) throw Exception("Nenhum campo definido para criar o conjunto de dados.");
    auto store = std::make_shared<RecordStore>(FieldLayout(impl_->fieldDefs));
    const FieldLayout& layout = store->Layout();
    for (std::vector<Variant>& row : rows) {
        // Every row is checked and converted before Open, so a bad row throws with the data set
        // still closed, e.g. "Foram informados 3 valores para 4 campos."
        if (row.size() != static_cast<size_t>(layout.Count()))
            throw Exception("Foram informados " + std::to_string(row.size()) + " valores para " +
                            std::to_string(layout.Count()) + " campos.");
        for (int i = 0; i < layout.Count(); ++i) MakeFieldValue(layout[i], row[i]);
        store->Add(std::move(row), nullptr);
    }
    impl_->Open(std::move(store));
}

void TnClientDataSet::Close() { impl_->Close(); }

bool TnClientDataSet::Active() const { return impl_->store != nullptr; }

TDataSetState TnClientDataSet::State() const { return impl_->state; }

void TnClientDataSet::EmptyDataSet() {
    impl_->RequireActive();
    // Any pending edit or insert is dropped before the rows are cleared.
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
    // A closed data set has no layout, so every name is reported absent.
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
    // With three rows and the cursor on the third, the first Next sets Eof and the cursor stays at
    // 2; later calls return here while Eof holds.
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

TnRowStamp TnClientDataSet::RowStamp() const {
    const Impl& d = *impl_;
    // A closed data set gives all zeros; store ids start at 1, so no stamp of an open one equals
    // it.
    if (!d.store) return {};
    impl_->Sync();
    return {d.store->Id(), d.store->Version(), d.cursorSerial, d.Editing() ? d.editStep : 0};
}

void TnClientDataSet::Append() { impl_->StartInsert(false); }

void TnClientDataSet::Insert() { impl_->StartInsert(true); }

void TnClientDataSet::Edit() { impl_->StartEdit(); }

void TnClientDataSet::Post() { impl_->Post(); }

void TnClientDataSet::Cancel() { impl_->Cancel(); }

// Deleting while inserting drops the new row; otherwise the current row goes and the cursor
// stands on the row that followed it (or the new last row).
void TnClientDataSet::Delete() {
    Impl& d = *impl_;
    d.RequireActive();
    // The state is taken before Cancel, which drops the pending insert this check looks for.
    const bool inserting = d.state == TDataSetState::dsInsert;
    d.Cancel();
    if (inserting) return;
    d.Sync();
    if (d.Rows().empty()) throw Exception(kEmpty);
    // Remove returns the position the row held, which the following row now occupies; Settle moves
    // the cursor there.
    d.Settle(d.view.Remove(*d.store, d.cursor));
}

void TnClientDataSet::AppendRecord(const std::vector<Variant>& values) {
    Append();
    // The guard is made after Append succeeds, so a throw from the count check or a conversion
    // cancels the insert this call started.
    PendingInsert pending(*this);
    if (values.size() > impl_->fields.size())
        throw Exception("Foram informados " + std::to_string(values.size()) + " valores para " +
                        std::to_string(impl_->fields.size()) + " campos.");
    for (size_t i = 0; i < values.size(); ++i)
        if (!values[i].IsNull()) SetFieldValue(static_cast<int>(i), values[i]);
    Post();
}

void TnClientDataSet::SetIndexFieldNames(const std::string& names) {
    Impl& d = *impl_;
    if (d.store) {
        d.CheckBrowseMode();
        // The IndexKey is built before anything changes, so an unknown field name throws with the
        // old index and names still in place.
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
    // Key values are converted to their index field's types, so they compare like stored values.
    // With index "A;B", one value finds the first visible row whose A equals it.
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
        // Parsing comes first, so text that does not parse throws with the old filter and text
        // still in effect.
        std::unique_ptr<FilterExpression> parsed = ParseFilter(expression, d.store->Layout());
        // The view gets the new expression before the move replaces the old one; moving the
        // unique_ptr keeps the pointee's address.
        d.view.SetFilter(d.filtered ? parsed.get() : nullptr);
        d.filter = std::move(parsed);
        d.Reorder(false);
    }
    d.filterText = expression;
}

const std::string& TnClientDataSet::Filter() const { return impl_->filterText; }

void TnClientDataSet::SetFiltered(bool filtered) {
    Impl& d = *impl_;
    // Setting the same value again does nothing, not even the browse-mode check.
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
    // The clone takes its settings before Open, over this very store, so rows changed through
    // either data set are seen by both.
    c.fieldDefs = impl_->store->Layout().Definitions();
    c.indexFieldNames = impl_->indexFieldNames;
    c.filterText = impl_->filterText;
    c.filtered = impl_->filtered;
    c.Open(impl_->store);
    return clone;
}

void TnClientDataSet::CopyFrom(const TnClientDataSet& source) {
    source.impl_->RequireActive();
    // The RecordStore copy constructor copies every record and gets a new id; this data set keeps
    // its own index and filter settings.
    auto copy = std::make_shared<RecordStore>(*source.impl_->store);
    // The definitions are read from the copy before it is moved into Open.
    TFieldDefs defs = copy->Layout().Definitions();
    impl_->Open(std::move(copy));
    impl_->fieldDefs = std::move(defs);
}

const Variant& TnClientDataSet::FieldValue(int index) const {
    static const Variant kNoValue;
    const Impl& d = *impl_;
    // While editing, the buffer answers without Sync, so reads see values written but not yet
    // posted.
    if (d.Editing()) return d.buffer[index];
    impl_->Sync();
    return d.Rows().empty() ? kNoValue : d.Rows()[d.cursor]->values[index];
}

void TnClientDataSet::SetFieldValue(int index, const Variant& value) { impl_->Write(index, value); }
