/*
 * Recovers enum names and values at run time from the text of the enum's declaration. Each lookup
 * parses that text anew, and the names are views into it, so it must outlive them.
 */
#include "engine/base/NamedEnum.h"

#include "engine/base/Strings.h"

#include <algorithm>

namespace Engine {

std::vector<std::string_view> SplitNames(std::string_view list) {
    std::vector<std::string_view> names;
    while (!list.empty()) {
        // Without a further comma the rest is the last piece. A trailing comma adds no empty name.
        const size_t comma = std::min(list.find(','), list.size());
        names.push_back(Trim(list.substr(0, comma)));
        list.remove_prefix(std::min(comma + 1, list.size()));
    }
    return names;
}

std::vector<EnumMember> ParseEnumMembers(std::string_view declaration) {
    std::vector<EnumMember> members;
    int value = 0;
    for (std::string_view member : SplitNames(declaration)) {
        const size_t equals = member.find('=');
        // Members without a number count on from the one before: "Left = -1, Middle, Right = 5"
        // gives -1, 0 and 5.
        if (equals != std::string_view::npos)
            value = ParseInt(member.substr(equals + 1)).value();
        members.push_back({Trim(member.substr(0, equals)), value++});
    }
    return members;
}

std::string_view EnumName(std::string_view declaration, int value) {
    // When members share a value, the first declared gives the name.
    for (const EnumMember& member : ParseEnumMembers(declaration))
        if (member.value == value)
            return member.name;
    return {};
}

std::optional<int> EnumValue(std::string_view declaration, std::string_view name) {
    for (const EnumMember& member : ParseEnumMembers(declaration))
        if (ToLower(member.name) == ToLower(name))
            return member.value;
    return std::nullopt;
}

} // namespace Engine
