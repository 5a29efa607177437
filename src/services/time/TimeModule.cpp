/*
 * Writes a duration in seconds as a countdown whose leading zero parts are dropped.
 */
#include "services/time/TimeModule.h"

#include <fmt/format.h>

#include <array>

namespace Vorn {

std::string TimeModule::Format(int minParts, bool withSpaces) const {
    const std::array<std::int64_t, 4> parts{m_TotalSeconds / 86400, GetHours(), GetMinutes(), GetSeconds()};
    auto first = parts.begin();
    // 125 seconds gives 0, 0, 2, 5: one part minimum starts at the 2, three at the hours.
    while (parts.end() - first > minParts && *first <= 0)
        ++first;
    return fmt::format("{:02}", fmt::join(first, parts.end(), withSpaces ? " : " : ":"));
}

} // namespace Vorn
