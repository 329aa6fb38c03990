#pragma once

// The fields a data set is ordered by, and the comparisons of that order.

#include <string>
#include <vector>

#include "platform/memtable/FieldLayout.h"
#include "platform/memtable/RecordStore.h"

class IndexKey {
public:
    IndexKey() = default;  // no index: store order
    // Names separated by ";", blanks around them ignored; Exception naming an unknown field.
    IndexKey(const std::string& fieldNames, const FieldLayout& layout);

    bool Active() const { return !fields_.empty(); }
    const std::vector<int>& Fields() const { return fields_; }

    // Ascending by the key fields; rows with equal keys in the order they were stored.
    bool Less(const Record& a, const Record& b) const;
    // Compares the leading key.size() key fields of the record with the key.
    int CompareKey(const Record& record, const std::vector<Variant>& key) const;
    bool SameKey(const std::vector<Variant>& a, const std::vector<Variant>& b) const;

private:
    std::vector<int> fields_;
};
