/*
 * Converts objects to and from text by switching on their kind, through the untyped pointer and
 * the operation table that a `Value` pairs. Numbers, booleans and enums are handled here,
 * formatted types by their own functions. Numbers are parsed into a local first, so a failure
 * leaves the target as it was.
 */
#include "engine/base/Value.h"

#include "engine/base/Record.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include <fmt/format.h>

namespace Engine {
namespace {

template <class T>
bool ParseNumber(std::string_view text, T& target) {
    T number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // The whole text must be one number: "12abc" stops short of the end, "99999999999" is out of
    // range for an int, and "inf" and "nan", which `from_chars` accepts for floating point, are
    // not finite.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(static_cast<double>(number)))
        return false;
    target = number;
    return true;
}

bool ParseBool(std::string_view text, bool& target) {
    const std::optional<int> number = EnumValue("false, true", text);
    if (number)
        target = *number != 0;
    return number.has_value();
}

} // namespace

std::string Value::ToString() const {
    switch (Kind()) {
    case ValueKind::Bool: return fmt::to_string(As<bool>());
    case ValueKind::Int: return fmt::to_string(As<int>());
    case ValueKind::Long: return fmt::to_string(As<int64_t>());
    case ValueKind::Float: return fmt::to_string(As<float>());
    case ValueKind::Double: return fmt::to_string(As<double>());
    case ValueKind::Text: return As<std::string>();
    case ValueKind::Formatted: return m_Type->toText(m_Target);
    case ValueKind::Enum: {
        const std::string_view name = EnumName(m_Type->enumDeclaration, EnumNumber());
        return name.empty() ? fmt::to_string(EnumNumber()) : std::string(name);
    }
    default: return {};
    }
}

bool Value::Parse(std::string_view text) const {
    switch (Kind()) {
    case ValueKind::Bool: return ParseBool(text, As<bool>());
    case ValueKind::Int: return ParseNumber(text, As<int>());
    case ValueKind::Long: return ParseNumber(text, As<int64_t>());
    case ValueKind::Float: return ParseNumber(text, As<float>());
    case ValueKind::Double: return ParseNumber(text, As<double>());
    case ValueKind::Text: As<std::string>() = text; return true;
    case ValueKind::Formatted: return m_Type->fromText(text, m_Target);
    case ValueKind::Enum: {
        const std::optional<int> named = EnumValue(m_Type->enumDeclaration, text);
        // A member's name is tried first, then a plain number, which is stored even if no member
        // has it.
        int number = named.value_or(0);
        if (!named && !ParseNumber(text, number))
            return false;
        SetEnumNumber(number);
        return true;
    }
    default: return false;
    }
}

// Copies the bytes because reading an enum object through an `int&` would break the aliasing
// rules. The assertion in ValueTypes.h makes the sizes equal.
int Value::EnumNumber() const {
    int number = 0;
    std::memcpy(&number, m_Target, sizeof number);
    return number;
}

void Value::SetEnumNumber(int number) const {
    std::memcpy(m_Target, &number, sizeof number);
}

bool Value::IsEnumMember() const {
    // An enum without a declaration has no list to check against, so its numbers all pass.
    return m_Type->enumDeclaration.empty() || !EnumName(m_Type->enumDeclaration, EnumNumber()).empty();
}

Fields Value::GetFields() const {
    Fields fields;
    if (m_Type->describe)
        m_Type->describe(m_Target, fields);
    return fields;
}

} // namespace Engine
