/*
 * Checks how a player gets a variant of a test: drawn by weight, kept in the store under the
 * test's key, reported once, and read back modulo the number of variants. The module shares the
 * fixture's config, so a test that changes it after construction changes what the module reads.
 */
#include "core/store/JsonTextModule.h"
#include "core/store/PrefsDataModule.h"
#include "services/abtest/AnalyticABTestModule.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Vorn;

namespace {

class ABTestAssignment : public EngineTest {
protected:
    static constexpr char KEY[] = "AB_20240107";

    ABTestAssignment() {
        test->KeyName = KEY;
        test->IsActive = true;
        test->ListEventsAB = {"AB_20240107_v580", "AB_20240107_v581", "AB_20240107_v582"};
        test->ListRandomRatio = {0, 3, 1};
        module.emplace(store, ABTestList{test});
    }

    void Assign(const ABTestConfig& config, bool isNewInstall = true) {
        module->SetUpTest(config, isNewInstall, [this](const std::string& name) { reports.push_back(name); });
    }

    // The store is built on json and the module on the store, so they have to be declared in this
    // order.
    JsonTextModule json;
    PrefsDataModule store{json};
    std::shared_ptr<ABTestConfig> test = std::make_shared<ABTestConfig>();
    std::optional<AnalyticABTestModule> module;
    std::vector<std::string> reports;
};

TEST_F(ABTestAssignment, DrawsFollowTheWeights) {
    int draws[3] = {};
    for (int i = 0; i < 4000; ++i)
        ++draws[module->GetOldUserAbTestValue(*test)];
    EXPECT_EQ(draws[0], 0);
    // Variant 1 has 3 of 4 parts, so 3000 of 4000 draws; 150 is over five standard deviations.
    EXPECT_NEAR(draws[1], 3000, 150);
}

TEST_F(ABTestAssignment, IsMadeAndReportedOnce) {
    Assign(*test);
    Assign(*test);
    EXPECT_THAT(reports, testing::ElementsAre(test->ListEventsAB[store.GetInt(KEY, -1)]));
    // A weight of 0 is worth a warning but does not stop the test.
    EXPECT_TRUE(Logged("AB ratio = 0: AB_20240107,AB_20240107_v580 (warning)"));
}

TEST_F(ABTestAssignment, SkipsTestsThatAreInvalidOrNotDue) {
    const std::pair<const char*, void (*)(ABTestConfig&)> cases[] = {
        {"AB Key name is empty", [](ABTestConfig& config) { config.KeyName = " "; }},
        {"AB event name is empty:AB_20240107", [](ABTestConfig& config) { config.ListEventsAB[1] = ""; }},
        {"AB Duplicate event name:", [](ABTestConfig& config) { config.ListEventsAB[2] = config.ListEventsAB[0]; }},
        {"not same size:", [](ABTestConfig& config) { config.ListRandomRatio.pop_back(); }},
        {"AB Sum ratio = 0:",
         [](ABTestConfig& config) {
             config.ListRandomRatio = {0, 0, 0};
         }},
        {nullptr, [](ABTestConfig& config) { config.IsActive = false; }},
        {nullptr, [](ABTestConfig& config) { config.IsOnlyNewInstall = true; }},
    };
    for (const auto& [error, spoil] : cases) {
        // Each case spoils a copy, so the faults do not add up. A null message means that no log
        // line is asked for.
        ABTestConfig spoiled = *test;
        spoil(spoiled);
        Assign(spoiled, false);
        EXPECT_TRUE(!error || Logged(error)) << error;
    }
    EXPECT_THAT(reports, testing::IsEmpty());
    EXPECT_FALSE(module->HasValue(KEY));
}

TEST_F(ABTestAssignment, ReadsWrapRoundAndYieldToAForcedValue) {
    test->DefaultValue = 4;
    // 4 modulo 3 variants is 1, and the stored 5 then gives 2. Forcing beats both, and a key
    // without a test gives the caller's -1 as it is.
    EXPECT_EQ(module->GetValue(KEY, 0), 1);
    module->SetValue(KEY, 5);
    EXPECT_EQ(module->GetValue(KEY, 0), 2);
    test->IsForceValue = true;
    EXPECT_EQ(module->GetValue(KEY, 1), 0);
    EXPECT_EQ(module->GetValue("Override.20240107", -1), -1);
}

} // namespace
