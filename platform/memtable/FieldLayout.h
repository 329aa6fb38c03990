#pragma once

// The fields of a table: their definitions in order and their positions by name.

#include <string>
#include <vector>

#include "platform/memtable/TnClientDataSet.h"
#include "platform/util/TextKey.h"

[[noreturn]] void RaiseFieldNotFound(const std::string& name);  // Exception "Campo 'name' não encontrado."

class FieldLayout {
public:
    // EDatabaseError when a name is blank or given twice (names compared ignoring case).
    explicit FieldLayout(const TFieldDefs& defs);

    int Count() const { return static_cast<int>(defs_.size()); }
    const TFieldDef& operator[](int index) const { return defs_[index]; }

    int IndexOf(const std::string& name) const;  // -1 when absent
    int Require(const std::string& name) const;  // RaiseFieldNotFound when absent
    TFieldDefs Definitions() const;

private:
    std::vector<TFieldDef> defs_;
    TextKeyMap<int> positions_;  // names ignoring case
};
