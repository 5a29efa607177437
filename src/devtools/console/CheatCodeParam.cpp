/*
 * Converts the text typed into an entry; AsInt and AsFloat share ReadInto, which throws on bad
 * text, so their initial 0 is never returned in its place.
 */
#include "devtools/console/CheatCodeParam.h"

#include "engine/base/Record.h"
#include "engine/base/Strings.h"

#include <fmt/core.h>

namespace VornModules {

int InputParam::AsInt() const {
    int number = 0;
    ReadInto(number);
    return number;
}

float InputParam::AsFloat() const {
    float number = 0;
    ReadInto(number);
    return number;
}

void InputParam::ReadInto(Value target) const {
    // Numbers are trimmed first, so " 12 " reads as 12, while text keeps its blanks.
    if (!target.Parse(target.Kind() == ValueKind::Text ? std::string_view(value) : Trim(value)))
        throw std::invalid_argument(fmt::format("\"{}\" is not a number of the kind that this entry takes", value));
}

} // namespace VornModules
