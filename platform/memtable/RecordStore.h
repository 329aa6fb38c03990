#pragma once

// The rows of a table, shared by a data set and its clones.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/memtable/FieldLayout.h"
#include "platform/util/Variant.h"

struct Record {
    uint64_t serial;              // order in which the rows were stored; breaks ties in an index
    std::vector<Variant> values;  // one per field, already of the field's type
};

// Rows in store order (appended at the end or inserted before a given row). Records keep
// their address while they live. Every change raises the version, so views over the store
// notice when it changed under them. Each store, a copy included, has an id that no other store
// of the process has had, so a version is known to be this store's.
class RecordStore {
public:
    explicit RecordStore(FieldLayout layout);
    RecordStore(const RecordStore& other);  // a copy of the fields and of every row
    RecordStore& operator=(const RecordStore&) = delete;

    const FieldLayout& Layout() const { return layout_; }
    const std::vector<std::unique_ptr<Record>>& Records() const { return records_; }
    uint64_t Id() const { return id_; }
    uint64_t Version() const { return version_; }

    Record* Add(std::vector<Variant> values, const Record* before);  // before null: at the end
    void Replace(Record& record, std::vector<Variant> values);
    void Remove(const Record* record);
    void Clear();

private:
    uint64_t id_;
    FieldLayout layout_;
    std::vector<std::unique_ptr<Record>> records_;
    uint64_t nextSerial_ = 1;
    uint64_t version_ = 1;
};
