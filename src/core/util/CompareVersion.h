#pragma once

#include <string_view>

/// Compares dotted version numbers of two to four parts. A missing part ranks below 0, so "1.2" is lower than "1.2.0".
/// Malformed text throws std::invalid_argument.
namespace Vorn::CompareVersion {

bool IsHigher(std::string_view version, std::string_view compareVersion);
bool IsLower(std::string_view version, std::string_view compareVersion);
bool IsEqual(std::string_view version, std::string_view compareVersion);
bool IsHigherOrEqual(std::string_view version, std::string_view compareVersion);
bool IsLowerOrEqual(std::string_view version, std::string_view compareVersion);

} // namespace Vorn::CompareVersion
