/*
 * Cached number texts and simple cutting by delimiters. Both delimiter functions look for the
 * first start and then for the next end behind it.
 */
#include "core/util/StringHelper.h"

#include "core/Vorn.h"
#include "engine/scene/Global.h"

#include <unordered_map>

namespace Vorn::StringHelper {
namespace {

struct NumberTexts {
    std::unordered_map<int, std::string> map;
};

} // namespace

const std::string& GetNumber(int number) {
    // Indexing adds an empty string for a new number. Decimal text is never empty, so empty means
    // not made yet. References stay valid as the map grows, because rehashing does not move its
    // elements.
    std::string& text = Global<NumberTexts>().map[number];
    if (text.empty())
        text = std::to_string(number);
    return text;
}

std::string RemoveBetweenString(std::string_view text, std::string_view start, std::string_view end) {
    std::string result(text);
    const size_t first = text.find(start);
    if (first == text.npos)
        return result;
    // Searching behind the start lets both delimiters be the same text.
    const size_t last = text.find(end, first + start.size());
    if (last != text.npos && last > first + start.size())
        result.erase(first, last + end.size() - first);
    return result;
}

std::string RemoveBetweenParenthesis(std::string_view text) {
    return RemoveBetweenString(text, "(", ")");
}

std::string GetBetweenString(std::string_view text, std::string_view start, std::string_view end,
                             bool includeStartEndString) {
    const size_t first = text.find(start);
    if (first == text.npos)
        return {};
    const size_t inner = first + start.size();
    // Searching for an empty end would match at once, hence the separate case.
    const size_t last = end.empty() ? text.size() : text.find(end, inner);
    if (last == text.npos)
        return {};
    return std::string(includeStartEndString ? text.substr(first, last + end.size() - first)
                                             : text.substr(inner, last - inner));
}

} // namespace Vorn::StringHelper
