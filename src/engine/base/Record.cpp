/*
 * Collects the fields and the first unmet requirement of a record, and finds members by name.
 * Searches are linear and give null when nothing matches.
 */
#include "engine/base/Record.h"

#include <algorithm>

namespace Engine {

void Fields::Add(std::string_view name, Value value, FieldRule rule) {
    m_Fields.push_back({name, value, rule});
}

// Names and values are paired by position, so both must have the same count and order.
void Fields::AddAll(std::string_view names, std::initializer_list<Value> values, FieldRule rule) {
    const Value* value = values.begin();
    for (std::string_view name : SplitNames(names))
        Add(name, *value++, rule);
}

void Fields::Require(bool holds, std::string_view field, std::string_view message) {
    // Later problems are dropped, so the order of the calls decides which is reported.
    if (!holds && !m_Problem)
        m_Problem = Problem{field, message};
}

const Field* Fields::Find(std::string_view name) const {
    const auto found = std::ranges::find(m_Fields, name, &Field::name);
    return found == m_Fields.end() ? nullptr : &*found;
}

const Property* Fields::FindProperty(std::string_view name) const {
    const auto found = std::ranges::find(m_Properties, name, &Property::name);
    return found == m_Properties.end() ? nullptr : &*found;
}

} // namespace Engine
