#pragma once

#include <string>
#include <string_view>

namespace Vorn::StringHelper {

/// The decimal text of a number, made once per value.
const std::string& GetNumber(int number);

/// Removes the first `start`, the next `end` and what lies between them. Unchanged when nothing lies between them.
std::string RemoveBetweenString(std::string_view text, std::string_view start, std::string_view end);
std::string RemoveBetweenParenthesis(std::string_view text);

/// What lies between the first `start` and the next `end`; empty when either is missing. An empty `end` stands for the
/// end of the text.
std::string GetBetweenString(std::string_view text, std::string_view start, std::string_view end,
                             bool includeStartEndString = false);

} // namespace Vorn::StringHelper
