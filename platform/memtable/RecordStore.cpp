/*
 * Owns the rows as heap records, so their addresses survive growth and shifts of the vector. Each
 * row gets a serial, and every change raises the version. Ids come from one process-wide atomic
 * counter.
 */
#include "platform/memtable/RecordStore.h"

#include <algorithm>
#include <atomic>

namespace {

uint64_t NewStoreId() {
    static std::atomic<uint64_t> last{0};
    // Pre-increment starts the ids at 1, so no store has id 0.
    return ++last;
}

auto Position(std::vector<std::unique_ptr<Record>>& records, const Record* record) {
    return std::find_if(records.begin(), records.end(), [record](const auto& each) { return each.get() == record; });
}

}  // namespace

RecordStore::RecordStore(FieldLayout layout) : id_(NewStoreId()), layout_(std::move(layout)) {}

RecordStore::RecordStore(const RecordStore& other)
    : id_(NewStoreId()), layout_(other.layout_), nextSerial_(other.nextSerial_) {
    records_.reserve(other.records_.size());
    for (const auto& record : other.records_) records_.push_back(std::make_unique<Record>(*record));
}

Record* RecordStore::Add(std::vector<Variant> values, const Record* before) {
    auto record = std::make_unique<Record>(Record{nextSerial_++, std::move(values)});
    Record* added = record.get();
    records_.insert(before ? Position(records_, before) : records_.end(), std::move(record));
    ++version_;
    return added;
}

void RecordStore::Replace(Record& record, std::vector<Variant> values) {
    record.values = std::move(values);
    ++version_;
}

void RecordStore::Remove(const Record* record) {
    records_.erase(Position(records_, record));
    ++version_;
}

void RecordStore::Clear() {
    records_.clear();
    ++version_;
}
