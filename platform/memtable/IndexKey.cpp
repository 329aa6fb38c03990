/*
 * Turns a ";"-separated list of field names into field positions and compares records by them.
 * Less orders a view for sorting, CompareKey serves lookups by a leading part of the key, and
 * SameKey tells an update whether a row's place in that order changes.
 */
#include "platform/memtable/IndexKey.h"

IndexKey::IndexKey(const std::string& fieldNames, const FieldLayout& layout) {
    size_t start = 0;
    while (start <= fieldNames.size()) {
        size_t end = fieldNames.find(';', start);
        if (end == std::string::npos) end = fieldNames.size();
        const std::string name = Trim(fieldNames.substr(start, end - start));
        if (!name.empty()) fields_.push_back(layout.Require(name));
        start = end + 1;
    }
}

bool IndexKey::Less(const Record& a, const Record& b) const {
    for (int field : fields_) {
        const int order = Compare(a.values[field], b.values[field]);
        if (order != 0) return order < 0;
    }
    // Equal keys fall back to the store serial, which is unique per row, so no two records ever
    // compare equal.
    return a.serial < b.serial;
}

int IndexKey::CompareKey(const Record& record, const std::vector<Variant>& key) const {
    for (size_t i = 0; i < key.size(); ++i) {
        const int order = Compare(record.values[fields_[i]], key[i]);
        if (order != 0) return order;
    }
    return 0;
}

bool IndexKey::SameKey(const std::vector<Variant>& a, const std::vector<Variant>& b) const {
    for (int field : fields_)
        if (Compare(a[field], b[field]) != 0) return false;
    return true;
}
