/*
 * Trims, lowers and parses text by ASCII rules, whatever the locale. The parsers tidy the text and
 * hand it to `Value::Parse`, so they are as strict as it is.
 */
#include "engine/base/Strings.h"

#include "engine/base/Record.h"

namespace Engine {
namespace {

template <class T>
std::optional<T> Parse(std::string_view text) {
    T value{};
    return Value(value).Parse(text) ? std::optional(value) : std::nullopt;
}

// `std::from_chars` accepts a minus but no plus, so one plus is dropped: "+5" becomes "5". "+-5"
// stays whole and fails, where dropping its plus would give -5.
std::string_view BareNumber(std::string_view text) {
    text = Trim(text);
    return text.starts_with('+') && !text.starts_with("+-") ? text.substr(1) : text;
}

} // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(WHITE_SPACE);
    // For nothing but white space `first` is `npos`, and `substr` would throw.
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower)
        if (letter >= 'A' && letter <= 'Z')
            letter += 'a' - 'A';
    return lower;
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(BareNumber(text));
}

std::optional<int64_t> ParseLong(std::string_view text) {
    return Parse<int64_t>(BareNumber(text));
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(BareNumber(text));
}

std::optional<bool> ParseBool(std::string_view text) {
    return Parse<bool>(Trim(text));
}

} // namespace Engine
