/*
 * Checks a list of field definitions once and keeps an ordered copy of them. It also keeps a
 * name-to-position map, ignoring case, used for every lookup.
 */
#include "platform/memtable/FieldLayout.h"

#include "platform/util/SysUtils.h"

void RaiseFieldNotFound(const std::string& name) { throw Exception("Campo '" + name + "' não encontrado."); }

FieldLayout::FieldLayout(const TFieldDefs& defs) {
    defs_.reserve(defs.Count());
    positions_.reserve(defs.Count());
    for (int i = 0; i < defs.Count(); ++i) {
        const TFieldDef& def = defs[i];
        if (Trim(def.Name).empty()) throw EDatabaseError("Nome de campo não informado.");
        // emplace fails when the name is already present ignoring case, so "Nome" and "NOME"
        // collide.
        if (!positions_.emplace(def.Name, i).second)
            throw EDatabaseError("Campo '" + def.Name + "' duplicado.");
        defs_.push_back(def);
    }
}

int FieldLayout::IndexOf(const std::string& name) const {
    const auto found = positions_.find(name);
    return found == positions_.end() ? -1 : found->second;
}

int FieldLayout::Require(const std::string& name) const {
    const int index = IndexOf(name);
    // Unlike IndexOf, Require never returns -1; an absent name throws.
    if (index < 0) RaiseFieldNotFound(name);
    return index;
}

TFieldDefs FieldLayout::Definitions() const {
    TFieldDefs defs;
    // The new list is rebuilt from name, type and size only.
    for (const TFieldDef& def : defs_) defs.Add(def.Name, def.DataType, def.Size);
    return defs;
}
