/*
 * Keeps two pointer lists over a store's records. One holds every row in index order (store order
 * without an index); the other, while a filter is set, holds the rows it passes in that same
 * order. Rebuild redoes both lists from the store. Add, Update and Remove change the store through
 * the view, patch both lists in place, then take the store's version so the view does not count as
 * stale. Rows() is the list callers index into, and every position passed in or returned refers to
 * it.
 */
#include "platform/memtable/RecordView.h"

#include <algorithm>

namespace {

auto At(std::vector<Record*>& rows, size_t position) { return rows.begin() + static_cast<std::ptrdiff_t>(position); }

}  // namespace

void RecordView::Rebuild(const RecordStore& store) {
    ordered_.clear();
    ordered_.reserve(store.Records().size());
    for (const auto& record : store.Records()) ordered_.push_back(record.get());
    if (index_.Active())
        std::sort(ordered_.begin(), ordered_.end(), IndexOrder());
    Refilter();
    version_ = store.Version();
}

void RecordView::Refilter() {
    visible_.clear();
    if (!filter_) return;
    for (Record* record : ordered_)
        if (filter_->Matches(record->values)) visible_.push_back(record);
}

// Where a record goes in rows: by its key under an index, otherwise ahead of before.
size_t RecordView::Slot(const std::vector<Record*>& rows, const Record& record, const Record* before) const {
    if (index_.Active())
        return std::lower_bound(rows.begin(), rows.end(), &record, IndexOrder()) - rows.begin();
    return before ? std::find(rows.begin(), rows.end(), before) - rows.begin() : rows.size();
}

// Where a record already in rows stands.
size_t RecordView::Locate(const std::vector<Record*>& rows, const Record& record) const {
    // Under an index, the lower bound of a record already present is its own slot, because records
    // never compare equal. Without an index, only a linear search finds it.
    return index_.Active() ? Slot(rows, record, nullptr) : std::find(rows.begin(), rows.end(), &record) - rows.begin();
}

size_t RecordView::Place(Record& record, const Record* before) {
    const size_t slot = Slot(ordered_, record, before);
    ordered_.insert(At(ordered_, slot), &record);
    if (!filter_) return slot;
    const size_t position = Slot(visible_, record, before);
    if (Passes(record)) visible_.insert(At(visible_, position), &record);
    return position;
}

void RecordView::Withdraw(const Record& record, size_t position) {
    if (filter_) {
        ordered_.erase(At(ordered_, Locate(ordered_, record)));
        visible_.erase(At(visible_, position));
    } else {
        ordered_.erase(At(ordered_, position));
    }
}

size_t RecordView::Add(RecordStore& store, std::vector<Variant> values, const Record* before) {
    const size_t position = Place(*store.Add(std::move(values), before), before);
    version_ = store.Version();
    return position;
}

size_t RecordView::Update(RecordStore& store, size_t position, std::vector<Variant> values) {
    Record& record = *Rows()[position];
    if (index_.Active() && !index_.SameKey(record.values, values)) {
        // Withdraw must run before the values change: under an index it finds the record by a
        // binary search on its old key.
        Withdraw(record, position);
        store.Replace(record, std::move(values));
        position = Place(record, nullptr);
    } else {
        store.Replace(record, std::move(values));
        if (!Passes(record)) visible_.erase(At(visible_, position));
    }
    version_ = store.Version();
    return position;
}

size_t RecordView::Remove(RecordStore& store, size_t position) {
    Record* record = Rows()[position];
    // Withdrawn before the store destroys the record, since finding it in ordered_ reads its
    // values.
    Withdraw(*record, position);
    store.Remove(record);
    version_ = store.Version();
    return position;
}

size_t RecordView::Find(const std::vector<Variant>& key) const {
    const std::vector<Record*>& rows = Rows();
    const auto first = std::lower_bound(rows.begin(), rows.end(), key, [this](const Record* record, const auto& wanted) {
        return index_.CompareKey(*record, wanted) < 0;
    });
    return first != rows.end() && index_.CompareKey(**first, key) == 0 ? first - rows.begin() : rows.size();
}
