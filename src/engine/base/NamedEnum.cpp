#include "engine/base/NamedEnum.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace Engine {
namespace {

std::string_view TrimSpaces(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

bool SameLetter(unsigned char a, unsigned char b) {
    return std::tolower(a) == std::tolower(b);
}

} // namespace

std::vector<std::string_view> SplitNames(std::string_view list) {
    std::vector<std::string_view> names;
    while (!list.empty()) {
        const size_t comma = std::min(list.find(','), list.size());
        names.push_back(TrimSpaces(list.substr(0, comma)));
        list.remove_prefix(std::min(comma + 1, list.size()));
    }
    return names;
}

std::vector<EnumMember> ParseEnumMembers(std::string_view declaration) {
    std::vector<EnumMember> members;
    int value = 0;
    for (std::string_view member : SplitNames(declaration)) {
        const size_t equals = member.find('=');
        if (equals != std::string_view::npos) {
            const std::string_view number = TrimSpaces(member.substr(equals + 1));
            std::from_chars(number.data(), number.data() + number.size(), value);
        }
        members.push_back({TrimSpaces(member.substr(0, equals)), value++});
    }
    return members;
}

std::string_view EnumName(std::string_view declaration, int value) {
    for (const EnumMember& member : ParseEnumMembers(declaration))
        if (member.value == value)
            return member.name;
    return {};
}

std::optional<int> EnumValue(std::string_view declaration, std::string_view name) {
    for (const EnumMember& member : ParseEnumMembers(declaration))
        if (std::ranges::equal(member.name, name, SameLetter))
            return member.value;
    return std::nullopt;
}

} // namespace Engine
