/*
 * Works on the name alone: the header's templates turn a type or custom name into that name, and
 * check the stored type when reading back.
 */
#include "core/registry/LazyValues.h"

namespace Vorn {

void LazyValues::SingleClear(std::string_view customName) {
    m_Values.erase(std::string(customName));
}

void LazyValues::SingleClearCreateIfNotExist() {
    m_Values.clear();
}

std::any* LazyValues::Lookup(std::string_view name) {
    const auto found = m_Values.find(name);
    return found == m_Values.end() ? nullptr : &found->second;
}

void LazyValues::Store(std::string_view name, std::any value) {
    m_Values[std::string(name)] = std::move(value);
}

} // namespace Vorn
