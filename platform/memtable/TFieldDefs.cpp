/*
 * An ordered list of field definitions that CreateDataSet builds the fields from. Add keeps
 * duplicates and order, and an index outside 0..Count()-1 throws.
 */
#include "platform/memtable/TnClientDataSet.h"

void TFieldDefs::Add(const std::string& name, TFieldType type, int size) { defs_.push_back({name, type, size}); }

void TFieldDefs::Clear() { defs_.clear(); }

int TFieldDefs::Count() const { return static_cast<int>(defs_.size()); }

const TFieldDef& TFieldDefs::operator[](int index) const {
    if (index < 0 || index >= Count())
        throw Exception("Índice de definição de campo fora dos limites: " + std::to_string(index) + ".");
    return defs_[index];
}
