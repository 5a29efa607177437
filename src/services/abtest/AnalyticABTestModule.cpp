/*
 * Assigns A/B variants and reads them back. A test is validated, then its variant is drawn by
 * weight or taken from the forced value, and the index is stored under the test's key name. That
 * stored key doubles as the sign that an assignment exists, so any value written under it stops
 * later draws. Reads consult the config map first, because a known test may force, default or wrap
 * the stored number.
 */
#include "services/abtest/AnalyticABTestModule.h"

#include "core/store/IDataService.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/platform/Random.h"

#include <numeric>
#include <set>

namespace Vorn {
namespace {

float Sum(const std::vector<int>& weights) {
    return std::accumulate(weights.begin(), weights.end(), 0.f);
}

/// Logs every fault of the test, not only the first.
bool Validate(const ABTestConfig& test) {
    bool isValid = true;
    const auto require = [&](bool holds, const std::string& message) {
        if (!holds)
            Log::Error("AB {}", message);
        isValid &= holds;
    };

    require(!IsBlank(test.KeyName), "Key name is empty");
    std::set<std::string> seen;
    for (const std::string& name : test.ListEventsAB) {
        require(!IsBlank(name), "event name is empty:" + test.KeyName);
        require(seen.insert(name).second, "Duplicate event name:" + test.KeyName);
    }
    const std::vector<int>& weights = test.ListRandomRatio;
    require(weights.size() == test.ListEventsAB.size(),
            "Event array and ratio array are not same size:" + test.KeyName);
    require(Sum(weights) != 0, "Sum ratio = 0:" + test.KeyName);
    // The sizes may still differ here, since a failed `require` logs without returning.
    for (size_t i = 0; i < std::min(weights.size(), test.ListEventsAB.size()); ++i) {
        if (weights[i] == 0)
            Log::Warning("AB ratio = 0: {},{} (warning)", test.KeyName, test.ListEventsAB[i]);
    }
    return isValid;
}

} // namespace

AnalyticABTestModule::AnalyticABTestModule(IDataService& data, const ABTestList& tests) : m_Data(data) {
    // The pointers are shared with the list. Of two tests with the same key name, the later one
    // wins.
    for (const auto& test : tests)
        m_Configs[test->KeyName] = test;
}

void AnalyticABTestModule::SetUpTest(const ABTestConfig& test, bool isNewInstall, const Report& report) {
    // Validation comes first, so the faults of inactive or already assigned tests are logged too.
    if (!Validate(test) || !test.IsActive || (test.IsOnlyNewInstall && !isNewInstall) || HasValue(test.KeyName))
        return;
    const int variant = test.IsForceValue ? test.ForceValue : GetOldUserAbTestValue(test);
    m_Data.SetInt(test.KeyName, variant);
    m_Data.SetInt("Ver" + test.KeyName, 1);
    if (report)
        report(test.GetVariantName(variant));
    Log::Info("AB Test: {}", test.KeyName);
    Log::Info("AB Value: {}", variant);
}

bool AnalyticABTestModule::IsActive(const std::string& key) const {
    const ABTestConfig* test = GetConfig(key);
    return test && test->IsActive;
}

bool AnalyticABTestModule::HasValue(const std::string& key) const {
    return m_Data.HasKey(key);
}

int AnalyticABTestModule::GetValue(const std::string& key, int defaultValue) const {
    const ABTestConfig* test = GetConfig(key);
    if (!test)
        return m_Data.GetInt(key, defaultValue);
    // A forced value wins over one stored earlier, without changing the store.
    if (test->IsForceValue)
        return test->ForceValue;
    // For a known test the caller's `defaultValue` is ignored in favour of the test's own.
    const int stored = m_Data.GetInt(key, test->DefaultValue);
    // Wraps an index left from a longer variant list: 5 stored with 3 variants gives 2. Negative
    // values pass unchanged, and the empty check prevents a division by zero.
    return stored < 0 || test->ListEventsAB.empty() ? stored : stored % static_cast<int>(test->ListEventsAB.size());
}

void AnalyticABTestModule::SetValue(const std::string& key, int value) {
    m_Data.SetInt(key, value);
}

const ABTestConfig* AnalyticABTestModule::GetConfig(const std::string& key) const {
    const auto test = m_Configs.find(key);
    return test != m_Configs.end() ? test->second.get() : nullptr;
}

int AnalyticABTestModule::GetOldUserAbTestValue(const ABTestConfig& test) const {
    return GetRandomIndexByRatioList(test.ListRandomRatio, static_cast<int>(test.ListEventsAB.size()));
}

int AnalyticABTestModule::GetRandomIndexByRatioList(const std::vector<int>& weights, int count) {
    // With weights {50, 0, 50} the draw lies between 0 and 100. A draw of 70 passes the first sum
    // of 50, skips the zero and stops at 100, giving index 2.
    const float drawn = Random::Range(0.f, Sum(weights));
    float reached = 0;
    for (int i = 0; i < std::ssize(weights); ++i) {
        // Without this skip, a draw of exactly 0 would pick a leading variant of weight 0.
        if (weights[i] <= 0)
            continue;
        reached += static_cast<float>(weights[i]);
        if (drawn <= reached)
            return i;
    }
    return Random::Range(0, count);
}

} // namespace Vorn
