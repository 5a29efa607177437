#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Sdk {

using ParamValue = std::variant<int, std::int64_t, float, double, std::string, bool>;

/// The parameters of an analytics event. Keys keep the order in which they were first set.
class EventParams {
public:
    using Entry = std::pair<std::string, ParamValue>;

    EventParams() = default;
    EventParams(std::initializer_list<Entry> entries);

    /// Replaces the value of a known key in place; appends a new one.
    void Set(std::string_view key, ParamValue value);
    void Merge(const EventParams& other);
    /// Null when the key is absent.
    const ParamValue* Find(std::string_view key) const;
    /// One compact JSON object.
    std::string ToJson() const;

    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }

private:
    std::vector<Entry> m_Entries;
};

} // namespace Sdk
