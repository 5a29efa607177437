/*
 * Checks the daily console code that GetOTPPassword derives from the configuration and a point in
 * time. Dates are stepped from one fixed first day, so the results do not depend on when the tests
 * run.
 */
#include "devtools/console/AccessCode.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using namespace VornModules;

namespace {

class AccessCode : public EngineTest {
protected:
    /// As shipped.
    DevToolsConfig config;
    DateTime firstDay = DateTime::Parse("2026-03-12").value();
};

TEST_F(AccessCode, IsSixDigitsThatHoldForAWholeUniversalDay) {
    std::string previous;
    // Over 400 days at least one code must begin with 0, which shows that short numbers are filled
    // up to six digits.
    bool isPadded = false;
    for (int day = 0; day < 400; ++day) {
        const DateTime midnight = firstDay.AddDays(day);
        const std::string code = GetOTPPassword(config, midnight);
        ASSERT_THAT(code, testing::MatchesRegex("[0-9]{6}")) << midnight.ToIso();
        // 86,399.9 seconds after midnight is the last tenth of a second of the same day.
        EXPECT_EQ(GetOTPPassword(config, midnight.AddSeconds(86'399.9)), code) << midnight.ToIso();
        EXPECT_NE(code, previous) << midnight.ToIso();
        isPadded |= code.starts_with('0');
        previous = code;
    }
    EXPECT_TRUE(isPadded);
}

TEST_F(AccessCode, EachSettingMovesEveryDaysCode) {
    const std::string tomorrow = GetOTPPassword(config, firstDay.AddDays(1));
    DevToolsConfig changed = config;
    // The offset counts in hours: 24 more gives the next day's code, just as a reference date one
    // day earlier does.
    changed.accessCodeOffset += 24;
    EXPECT_EQ(GetOTPPassword(changed, firstDay), tomorrow);
    changed = config;
    changed.accessCodeReferenceDate = config.accessCodeReferenceDate.AddDays(-1);
    EXPECT_EQ(GetOTPPassword(changed, firstDay), tomorrow);
    changed.accessCodeOffset += 1;
    EXPECT_NE(GetOTPPassword(changed, firstDay), tomorrow);
}

} // namespace
