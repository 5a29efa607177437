/*
 * Tells whether at least one line contains the text, with case respected; an empty list gives
 * false.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

inline bool AnyContains(const std::vector<std::string>& lines, std::string_view text) {
    return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}
