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

const ABTestConfig* FindLast(const ABTestList& tests, const std::function<bool(const ABTestConfig&)>& isWanted) {
    const auto found = std::find_if(tests.rbegin(), tests.rend(), [&](const auto& test) { return isWanted(*test); });
    return found != tests.rend() ? found->get() : nullptr;
}

const ABTestConfig* FindByDate(const ABTestList& tests, int date) {
    return FindLast(tests, [date](const ABTestConfig& test) { return test.Date() == date; });
}

/// Whether the override at the date of `test` holds for this player.
bool IsOverrideApplied(const ABTestConfig& test, const ABTestConfig& active) {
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

void RecordVersion(const ABTestConfig& test, int variant) {
    ABTestController::UserVersion().AddUserVersion(
        {UserVersionData::ApplicationVersion(), test.GetVariantName(variant)}, true);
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
    Services().SetUpAbTest(active, true);
    return active;
}

void ABTestController::ForceAbTest(const ABTestConfig& test) {
    Services().DataSecure().SetString(FORCE_SET_KEY, test.KeyName);
    ApplyAbTest(&test);
}

void ABTestController::ForceVariant(const ABTestConfig& test, int variant) {
    Assignments().SetValue(test.KeyName, variant);
    ApplyAbTest(&test);
    GetAbTestFunction().ResultAllAbTest(GetGame());
}

void ABTestController::ApplyAbTest(const ABTestConfig* test) {
    Pool::Set(std::make_shared<Game>());
    GetAbTestFunction().PresetAllAbTest(GetGame());

    const ABTestList tests = Services().config->GetListAbTestConfig();
    const ABTestConfig* active = FindLast(tests, &ABTestConfig::IsActive);
    m_AppliedTest = active ? test : nullptr;
    if (!m_AppliedTest) {
        Log::Error("ApplyAbTest found no AB test");
        return;
    }

    const int variant = Assignments().GetValue(test->KeyName, 0);
    const ABTestDate current = test->GetAbTestDate(variant);
    RunSteps(tests, current, variant, *active);
    GetAbTestFunction().ResultAllAbTest(GetGame());
    GetGame().abVersion = current.version;
    AddCheatCodeVersionAB(*test, variant);
    EventController::RaiseEvent(EventList::GamePlay::APPLY_AB_TEST);
}

void ABTestController::RunSteps(const ABTestList& tests, const ABTestDate& current, int variant,
                                const ABTestConfig& active) {
    OverrideTable overrides = GetAbTestFunction().GetDictOverrideResult();
    std::erase_if(overrides, [&](const auto& entry) { return !FindByDate(tests, entry.first); });
    CheckSemiOverride(current, active.GetAbTestDate(0), overrides);

    std::map<int, bool> isApplied;
    int newestApplied = 0;
    for (const auto& [date, condition] : overrides) {
        isApplied[date] = IsOverrideApplied(*FindByDate(tests, date), active);
        if (isApplied[date])
            newestApplied = std::max(newestApplied, date);
    }
    int overrideDate = -1;
    const bool isOverridden = current.IsOverrideResult(active.GetAbTestDate(0), overrides, isApplied, overrideDate);
    // Of all the variants that semi-overrides gave the player over time, only the latest is still in force.
    const int lastDate = tests.back()->Date();
    const int variantDate = StoredOverride(lastDate) >= 0 ? lastDate : newestApplied;

    size_t ownPosition = 0;
    for (size_t i = 0; i < tests.size(); ++i) {
        const ABTestConfig& test = *tests[i];
        if (&test == current.config)
            ownPosition = i;
        if (!test.GetAbTestDate(0).IsApplyResult(current, overrideDate))
            continue;
        RunResultStep(test, i);
        if (isOverridden)
            RecordVersion(test, 0);
        if (const int given = StoredOverride(test.Date()); given >= 0 && test.Date() == variantDate)
            RunUpdateStep(test, i, given);
    }
    if (current.IsApplyUpdate(overrideDate))
        RunUpdateStep(*current.config, ownPosition, variant);
}

void ABTestController::RunResultStep(const ABTestConfig& test, size_t position) {
    const ABTestBase& setter = GetAbTestFunction();
    const auto listed = setter.GetListResultAbAction();
    if (const auto step =
            position < listed.size() ? listed[position] : setter.FindResultStep(test.GetResultAbTestAction()))
        step(GetGame());
}

void ABTestController::RunUpdateStep(const ABTestConfig& test, size_t position, int variant) {
    const ABTestBase& setter = GetAbTestFunction();
    const auto listed = setter.GetListUpdateAbAction();
    if (const auto step =
            position < listed.size() ? listed[position] : setter.FindUpdateStep(test.GetUpdateAbTestAction()))
        step(GetGame(), variant);
    RecordVersion(test, variant);
}

void ABTestController::CheckSemiOverride(const ABTestDate& current, const ABTestDate& active,
                                         const OverrideTable& overrides) {
    const std::string key = OverrideKey(active.date);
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
        Assignments().SetValue(key, -1);
        return;
    }

    Assignments().SetValue(key, variant);
    Assignments().SetValue(active.config->KeyName, variant);
    Services().PushEvent(fmt::format("Override_AB_{}", active.date), 0,
                         {{"new_version", fmt::format("AB_{}_v{}", active.date, variant)},
                          {"old_version", fmt::format("AB_{}_v{}", current.date, current.version)},
                          {"levelUpdate", PlayerData().level},
                          {"VersionHistory", UserVersion().GetVersionHistoryParam(3)}});
}

ABTestBase& ABTestController::GetAbTestFunction() const {
    return Services().config->platform == "ios" ? *abTestIOS : *abAndroid;
}

UserVersionData& ABTestController::UserVersion() {
    return Pool::Get<UserVersionData>();
}

} // namespace Vorn
