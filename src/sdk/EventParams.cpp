/*
 * Keeps event parameters in a small vector searched from the front, which preserves insertion
 * order and lets Set, Find and ToJson share one plain list.
 */
#include "sdk/EventParams.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Sdk {

// Going through Set makes a repeated key keep its first place and take its last value.
EventParams::EventParams(std::initializer_list<Entry> entries) {
    for (const auto& [key, value] : entries)
        Set(key, value);
}

void EventParams::Set(std::string_view key, ParamValue value) {
    const auto known = std::ranges::find(m_Entries, key, &Entry::first);
    if (known != m_Entries.end())
        known->second = std::move(value);
    else
        m_Entries.emplace_back(key, std::move(value));
}

void EventParams::Merge(const EventParams& other) {
    for (const auto& [key, value] : other)
        Set(key, value);
}

// The pointer aims into the vector, so a later Set that appends can invalidate it.
const ParamValue* EventParams::Find(std::string_view key) const {
    const auto known = std::ranges::find(m_Entries, key, &Entry::first);
    return known != m_Entries.end() ? &known->second : nullptr;
}

std::string EventParams::ToJson() const {
    auto object = nlohmann::ordered_json::object();
    for (const Entry& entry : m_Entries)
        std::visit([&](const auto& value) { object[entry.first] = value; }, entry.second);
    // Invalid UTF-8 is replaced, where the default handler would throw.
    return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

} // namespace Sdk
