/*
 * Compares integer test dates to settle which outcomes and overrides reach a player, and builds a
 * variant's full name.
 */
#include "services/abtest/ABTestDate.h"

#include "services/abtest/ABTestConfig.h"

namespace Vorn {

std::string ABTestDate::FullVersion() const {
    return config->KeyName + "_v" + std::to_string(version);
}

bool ABTestDate::IsApplyResult(const ABTestDate& current, int overrideDate) const {
    return date <= overrideDate || date < current.date;
}

bool ABTestDate::IsOverrideResult(const ABTestDate& active, const OverrideTable& overrides,
                                  const std::map<int, bool>& isApplied, int& overrideDate) const {
    for (const auto& [candidate, condition] : overrides) {
        // The table runs newest first, so the first match is the newest. `isApplied` needs an
        // entry for each candidate in range, because `at` throws on a missing key.
        if (date <= candidate && candidate <= active.date && isApplied.at(candidate) && !IsExemptBy(condition)) {
            overrideDate = candidate;
            return true;
        }
    }
    overrideDate = -1;
    return false;
}

} // namespace Vorn
