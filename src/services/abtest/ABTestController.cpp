/*
 * Turns the player's A/B assignment into feature flags. At start one test is chosen, and
 * ApplyAbTest builds a new Game from the presets, the result steps that apply, the update step of
 * the player's test and the platform's closing step, in that order. The console entries come back
 * in through ForceAbTest and ForceVariant, which store a choice and apply again. The assignment
 * service holds the shared state: a variant under a test's KeyName and another under its
 * semi-override key.
 */
#include "services/abtest/ABTestController.h"

#include "core/store/IDataService.h"
#include "services/ServicesConfig.h"
#include "services/ServicesController.h"
#include "services/abtest/AnalyticABTestModule.h"
#include "services/abtest/UserVersionData.h"

#include <algorithm>

namespace Vorn {
namespace {

IAnalyticABTestService& Assignments() {
    return *GameAccess::Services().ABTest();
}

std::string OverrideKey(int date) {
    return ABTestController::SEMI_OVERRIDE_KEY + std::to_string(date);
}

/// The variant that the semi-override of that date gave the player, or -1.
int StoredOverride(int date) {
    return Assignments().GetValue(OverrideKey(date), -1);
}

// Searches from the back, so the newest match wins in a list kept oldest first. The result does
// not own the test; a shared_ptr elsewhere must keep it alive.
const ABTestConfig* FindLast(const ABTestList& tests, const std::function<bool(const ABTestConfig&)>& isWanted) {
    const auto found = std::find_if(tests.rbegin(), tests.rend(), [&](const auto& test) { return isWanted(*test); });
    return found != tests.rend() ? found->get() : nullptr;
}

const ABTestConfig* FindByDate(const ABTestList& tests, int date) {
    return FindLast(tests, [date](const ABTestConfig& test) { return test.Date() == date; });
}

/// Whether the override at the date of `test` holds for this player.
bool IsOverrideApplied(const ABTestConfig& test, const ABTestConfig& active) {
    // A stored variant is enough. Otherwise, if the active test is no semi-override, only full
    // overrides count. If it is one, an empty history passes and the last recorded date decides
    // the rest: after 20240131, a full override at 20240308 holds but a semi-override there does
    // not; after 20240402 neither does.
    if (StoredOverride(test.Date()) >= 0)
        return true;
    if (!active.isSemiOverride)
        return !test.isSemiOverride;
    const UserVersionData& history = ABTestController::UserVersion();
    if (history.IsEmpty())
        return true;
    const int lastDate = history.LastVersion().Date();
    return lastDate == test.Date() || (lastDate < test.Date() && !test.isSemiOverride);
}

/// The step of that name, or an empty one.
template <class Step>
Step GetMethodInfo(const ABTestBase::NamedSteps<Step>& steps, const std::string& name) {
    return steps.contains(name) ? steps.at(name) : nullptr;
}

/// Each test's step, which may be empty: the one listed at its position, or else the one that it names.
template <class Step>
std::map<const ABTestConfig*, Step> GetDictAction(const char* prefix, const ABTestBase::NamedSteps<Step>& named,
                                                  const std::vector<Step>& listed, const ABTestList& tests) {
    std::map<const ABTestConfig*, Step> steps;
    // Positions refer to the full test list, and a listed step replaces the named one even if it
    // is empty.
    for (size_t i = 0; i < tests.size(); ++i)
        steps[tests[i].get()] = i < listed.size() ? listed[i] : GetMethodInfo(named, tests[i]->GetAbTestAction(prefix));
    return steps;
}

void RecordVersion(const ABTestConfig& test, int variant) {
    ABTestController::UserVersion().AddUserVersion(
        {UserVersionData::ApplicationVersion(), test.GetVariantName(variant)}, true);
}

/// What the overrides mean for one player.
struct OverrideOutcome {
    /// The outcomes of all tests up to this date hold; -1 when no override reaches the player.
    int date = -1;
    /// Of all the variants that semi-overrides gave the player over time, only this date's is still in force.
    int variantDate = 0;
};

OverrideOutcome ResolveOverrides(const OverrideTable& overrides, const ABTestList& tests, const ABTestDate& current,
                                 const ABTestDate& active) {
    OverrideOutcome outcome;
    std::map<int, bool> isApplied;
    for (const auto& [date, condition] : overrides) {
        // FindByDate finds a test here, because RunSteps has already removed the dates without
        // one.
        isApplied[date] = IsOverrideApplied(*FindByDate(tests, date), *active.config);
        if (isApplied[date])
            outcome.variantDate = std::max(outcome.variantDate, date);
    }
    // The newest test needs no entry in the override table: a variant stored for it takes
    // precedence over the dates found above.
    if (const int lastDate = tests.back()->Date(); StoredOverride(lastDate) >= 0)
        outcome.variantDate = lastDate;
    current.IsOverrideResult(active, overrides, isApplied, outcome.date);
    return outcome;
}

} // namespace

void ABTestController::BehaviourStart() {
    const ABTestConfig* test = ChooseTest();
    AddCheatCodes(test);
    ApplyAbTest(test);
}

const ABTestConfig* ABTestController::ChooseTest() {
    const ABTestList tests = Services().config->GetListAbTestConfig();
    const std::string forcedKey = Services().DataSecure().GetString(FORCE_SET_KEY, "No Force Set");
    if (const auto* forced = FindLast(tests, [&](const ABTestConfig& test) { return test.KeyName == forcedKey; }))
        return forced;
    if (const auto* assigned = FindLast(tests, [](const auto& test) { return Assignments().HasValue(test.KeyName); }))
        return assigned;

    Log::Error("No AB Test, Use Latest AB Test");
    const ABTestConfig* active = FindLast(tests, &ABTestConfig::IsActive);
    // No stored variant was found, so the active test is set up as for a new install. With no
    // active test, SetUpAbTest logs the null and returns.
    Services().SetUpAbTest(active, true);
    return active;
}

void ABTestController::ForceAbTest(const ABTestConfig& test) {
    Services().DataSecure().SetString(FORCE_SET_KEY, test.KeyName);
    ApplyAbTest(&test);
}

void ABTestController::ForceVariant(const ABTestConfig& test, int variant) {
    // Stored first, because ApplyAbTest reads the variant back from the assignments.
    Assignments().SetValue(test.KeyName, variant);
    ApplyAbTest(&test);
    GetAbTestFunction().ResultAllAbTest(GetGame());
}

void ABTestController::ApplyAbTest(const ABTestConfig* test) {
    // Starting from a new Game drops the flags of the test applied before, since a step may set a
    // flag that no other step clears.
    Pool::Set(std::make_shared<Game>());
    GetAbTestFunction().PresetAllAbTest(GetGame());

    const ABTestList tests = Services().config->GetListAbTestConfig();
    const ABTestConfig* active = FindLast(tests, &ABTestConfig::IsActive);
    if (!active || !test) {
        Log::Error("ApplyAbTest found no AB test");
        return;
    }

    const int variant = Assignments().GetValue(test->KeyName, 0);
    const ABTestDate current = test->GetAbTestDate(variant);
    RunSteps(tests, current, variant, *active);
    GetAbTestFunction().ResultAllAbTest(GetGame());
    GetGame().abVersion = current.version;
    AddCheatCodeVersionAB(*test, variant);
    // Raised last, so that listeners find the flags complete.
    EventController::RaiseEvent(EventList::GamePlay::APPLY_AB_TEST);
}

void ABTestController::RunSteps(const ABTestList& tests, const ABTestDate& current, int variant,
                                const ABTestConfig& active) {
    const ABTestBase& setter = GetAbTestFunction();
    OverrideTable overrides = setter.GetDictOverrideResult();
    std::erase_if(overrides, [&](const auto& entry) { return !FindByDate(tests, entry.first); });
    // Has to precede ResolveOverrides, which reads the variant that this call may store.
    CheckSemiOverride(current, active.GetAbTestDate(0), overrides);
    const OverrideOutcome overridden = ResolveOverrides(overrides, tests, current, active.GetAbTestDate(0));

    const auto results =
        GetDictAction(ABTestConfig::RESULT_PREFIX, setter.ResultSteps(), setter.GetListResultAbAction(), tests);
    const auto updates =
        GetDictAction(ABTestConfig::UPDATE_PREFIX, setter.UpdateSteps(), setter.GetListUpdateAbAction(), tests);
    const auto update = [&](const ABTestConfig& test, int index) {
        if (const auto& step = updates.at(&test))
            step(GetGame(), index);
        RecordVersion(test, index);
    };

    for (const auto& test : tests) {
        if (!test->GetAbTestDate(0).IsApplyResult(current, overridden.date))
            continue;
        if (const auto& step = results.at(test.get()))
            step(GetGame());
        if (overridden.date >= 0)
            RecordVersion(*test, 0);
        // Runs after the test's result step, so the given variant can overwrite it. With variants
        // stored for 20231216 and 20240308, and 20240308 the latest override in force, only the
        // second is replayed.
        if (const int given = StoredOverride(test->Date()); given >= 0 && test->Date() == overridden.variantDate)
            update(*test, given);
    }
    // Comes after the loop so that the player's own variant has priority over the results.
    if (current.IsApplyUpdate(overridden.date))
        update(*current.config, variant);
}

void ABTestController::CheckSemiOverride(const ABTestDate& current, const ABTestDate& active,
                                         const OverrideTable& overrides) {
    const std::string key = OverrideKey(active.date);
    // A player is decided once per date: a stored key ends the check, even one that holds -1. The
    // `contains` test has to precede `at`, which throws for a missing date.
    if (current.date == active.date || Assignments().HasValue(key) || !overrides.contains(active.date) ||
        current.IsExemptBy(overrides.at(active.date)))
        return;

    int variant = Assignments().GetOldUserAbTestValue(*active.config);
    if (const int cheat = Assignments().GetValue(SEMI_OVERRIDE_CHEAT_VERSION, -1); cheat != -1) {
        Log::Warning("Use cheat semi override, abValue = {}", cheat);
        variant = cheat;
    }
    const auto takesOldUsers = GetAbTestFunction().GetDictConditionAbOldUser();
    if (takesOldUsers.contains(active.date) && !takesOldUsers.at(active.date)) {
        // Marks the player as decided without an override, since readers of StoredOverride treat a
        // negative value as none.
        Assignments().SetValue(key, -1);
        return;
    }

    Assignments().SetValue(key, variant);
    // From the next start ChooseTest also finds this test assigned, and prefers it if it is the
    // later one. In this run `current` is unchanged, and the variant arrives through the override
    // key.
    Assignments().SetValue(active.config->KeyName, variant);
    Services().PushEvent(fmt::format("Override_AB_{}", active.date), 0,
                         {{"new_version", fmt::format("AB_{}_v{}", active.date, variant)},
                          {"old_version", fmt::format("AB_{}_v{}", current.date, current.version)},
                          {"levelUpdate", PlayerData().level},
                          {"VersionHistory", UserVersion().GetVersionHistoryParam(3)}});
}

ABTestBase& ABTestController::GetAbTestFunction() const {
    // Any platform other than "ios" gets the Android steps.
    return Services().config->platform == "ios" ? *abTestIOS : *abAndroid;
}

UserVersionData& ABTestController::UserVersion() {
    return Pool::Get<UserVersionData>();
}

} // namespace Vorn
