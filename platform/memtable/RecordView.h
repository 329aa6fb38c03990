#pragma once

// The rows of a store as one data set sees them: all of them in index order, and those the
// filter lets through. Changes made through the view keep both orders in place (a binary
// search and one insertion or removal); changes made by another view over the same store
// make it stale, and it is rebuilt from the store.

#include <cstdint>
#include <vector>

#include "platform/memtable/FilterExpression.h"
#include "platform/memtable/IndexKey.h"
#include "platform/memtable/RecordStore.h"

class RecordView {
public:
    void SetIndex(IndexKey index) { index_ = std::move(index); }
    const IndexKey& Index() const { return index_; }
    void SetFilter(const FilterExpression* filter) { filter_ = filter; }  // null: every row

    bool Stale(const RecordStore& store) const { return version_ != store.Version(); }
    void Rebuild(const RecordStore& store);  // sorts and filters again
    void Refilter();                         // after the filter changed

    const std::vector<Record*>& Rows() const { return filter_ ? visible_ : ordered_; }

    // The changes below return the position in Rows() of the row concerned, or where it would
    // stand when the filter hides it. before: for a view without index, the row to insert
    // ahead of (null: at the end).
    size_t Add(RecordStore& store, std::vector<Variant> values, const Record* before);
    size_t Update(RecordStore& store, size_t position, std::vector<Variant> values);
    size_t Remove(RecordStore& store, size_t position);

    // First row of Rows() whose leading index fields equal the key; Rows().size() when none.
    size_t Find(const std::vector<Variant>& key) const;

private:
    size_t Slot(const std::vector<Record*>& rows, const Record& record, const Record* before) const;
    size_t Locate(const std::vector<Record*>& rows, const Record& record) const;
    size_t Place(Record& record, const Record* before);       // into both orders; position in Rows()
    void Withdraw(const Record& record, size_t position);     // out of both orders; position in Rows()
    auto IndexOrder() const {
        return [this](const Record* a, const Record* b) { return index_.Less(*a, *b); };
    }
    bool Passes(const Record& record) const { return !filter_ || filter_->Matches(record.values); }

    IndexKey index_;
    const FilterExpression* filter_ = nullptr;
    std::vector<Record*> ordered_;
    std::vector<Record*> visible_;
    uint64_t version_ = 0;
};
