#pragma once

#include <optional>
#include <string_view>
#include <vector>

/// Declares, at namespace scope, an enum class whose members can be read and written by name.
/// Members may carry decimal values: NAMED_ENUM(Side, Left = -1, Right = 1).
#define NAMED_ENUM(Name, ...)                                                                                          \
    enum class Name { __VA_ARGS__ };                                                                                   \
    [[maybe_unused]] constexpr std::string_view EnumDeclaration(Name) {                                                \
        return #__VA_ARGS__;                                                                                           \
    }                                                                                                                  \
    static_assert(true)

namespace Engine {

struct EnumMember {
    std::string_view name;
    int value = 0;
};

/// Splits a stringised macro argument list at its commas and trims the pieces.
std::vector<std::string_view> SplitNames(std::string_view list);
std::vector<EnumMember> ParseEnumMembers(std::string_view declaration);

/// The members of a NAMED_ENUM in declared order.
template <class T>
std::vector<EnumMember> EnumMembers() {
    return ParseEnumMembers(EnumDeclaration(T{}));
}

/// Empty when no member has the value.
std::string_view EnumName(std::string_view declaration, int value);
/// Letter case is ignored.
std::optional<int> EnumValue(std::string_view declaration, std::string_view name);

template <class T>
std::string_view EnumName(T value) {
    return EnumName(EnumDeclaration(value), static_cast<int>(value));
}

} // namespace Engine
