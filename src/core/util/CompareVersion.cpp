/*
 * Splits each version into a vector of numbers and lets the vector operators compare them part by
 * part, so 1.10 ranks above 1.9, which a comparison as text would reverse.
 */
#include "core/util/CompareVersion.h"

#include <charconv>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vorn::CompareVersion {
namespace {

std::vector<unsigned> Parse(std::string_view version) {
    std::vector<unsigned> numbers;
    const char* end = version.data() + version.size();
    // A dot after the fourth part ends the loop without a return, so "1.2.3.4.5" reaches the
    // throw.
    for (const char* cursor = version.data(); numbers.size() < 4;) {
        // The slot is added before it is parsed, so the size already counts this part. A sign, an
        // empty part as in "1." or a number too large for unsigned sets the error and is refused.
        const auto [next, error] = std::from_chars(cursor, end, numbers.emplace_back());
        if (error == std::errc() && next == end && numbers.size() >= 2)
            return numbers;
        if (error != std::errc() || next == end || *next != '.')
            break;
        cursor = next + 1;
    }
    throw std::invalid_argument("Not a version number: " + std::string(version));
}

} // namespace

bool IsHigher(std::string_view version, std::string_view compareVersion) {
    return Parse(version) > Parse(compareVersion);
}

bool IsLower(std::string_view version, std::string_view compareVersion) {
    return Parse(version) < Parse(compareVersion);
}

bool IsEqual(std::string_view version, std::string_view compareVersion) {
    return Parse(version) == Parse(compareVersion);
}

bool IsHigherOrEqual(std::string_view version, std::string_view compareVersion) {
    return Parse(version) >= Parse(compareVersion);
}

bool IsLowerOrEqual(std::string_view version, std::string_view compareVersion) {
    return Parse(version) <= Parse(compareVersion);
}

} // namespace Vorn::CompareVersion
