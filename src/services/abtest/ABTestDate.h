#pragma once

#include <functional>
#include <map>
#include <string>

namespace Vorn {

struct ABTestConfig;

/// True exempts the players of that test and version from an override. May be empty.
using OverrideCondition = std::function<bool(int testDate, int version)>;
/// The dates at which players of older tests are moved on, newest first.
using OverrideTable = std::map<int, OverrideCondition, std::greater<>>;

/// One variant of one test, placed in time. An override date of -1 means none.
struct ABTestDate {
    const ABTestConfig* config = nullptr;
    int date = 0;
    int version = 0;

    std::string FullVersion() const;
    /// Whether this test's outcome holds for a player of the `current` test.
    bool IsApplyResult(const ABTestDate& current, int overrideDate) const;
    /// Whether a player of this test still gets its variant.
    bool IsApplyUpdate(int overrideDate) const { return date >= overrideDate; }
    bool IsExemptBy(const OverrideCondition& condition) const { return condition && condition(date, version); }
    /// Finds the newest override, from this test up to the active one, that applies to this variant.
    bool IsOverrideResult(const ABTestDate& active, const OverrideTable& overrides,
                          const std::map<int, bool>& isApplied, int& overrideDate) const;
};

} // namespace Vorn
