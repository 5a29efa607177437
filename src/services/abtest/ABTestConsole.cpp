// The A/B controller's entries in the developer console.
#include "devtools/ModuleController.h"
#include "devtools/console/CheatCode.h"
#include "services/ServicesConfig.h"
#include "services/ServicesController.h"
#include "services/abtest/ABTestController.h"
#include "services/abtest/AnalyticABTestModule.h"

using namespace VornModules;

namespace Vorn {

void ABTestController::AddCheatCodes(const ABTestConfig* chosen) {
    const Ref<CheatCode> console = ModuleController::GetCheatCode();
    if (!console || !chosen)
        return;
    const ABTestList tests = Services().config->GetListAbTestConfig();
    std::vector<std::string> keys;
    for (const auto& test : tests)
        keys.push_back(test->KeyName);
    // The captured copy of the list keeps the tests alive and in the same order as `keys`, so a
    // dropdown position means the same test in both.
    console->AddCheatCodeButtonWithDropdown(
        "AB Test Config", [this, tests](CheatCodeParam& entry) { ForceAbTest(*tests.at(entry.dropdownParam.value)); },
        keys, static_cast<int>(std::ranges::find(keys, chosen->KeyName) - keys.begin()));

    console->AddCheatCodeButtonWithInput(
        "AB Test Semi Override",
        [](CheatCodeParam& entry) {
            // CheckSemiOverride reads this value when it next decides an override; -1 stands for
            // no cheat.
            Services().ABTest()->SetValue(SEMI_OVERRIDE_CHEAT_VERSION, entry.Input().AsInt());
        },
        {{std::to_string(Services().ABTest()->GetValue(SEMI_OVERRIDE_CHEAT_VERSION, -1))}});
}

void ABTestController::AddCheatCodeVersionAB(const ABTestConfig& test, int variant) {
    constexpr const char* TEXT = "AB Test Version";
    const Ref<CheatCode> console = ModuleController::GetCheatCode();
    if (!console)
        return;
    // The entry is changed where it stands: registering it again would move it away from under the tester's finger.
    if (!console->GetCheatCodeParam(TEXT))
        console->AddCheatCodeButtonWithDropdown(TEXT, {}, {});
    // The entry exists by now, since it was registered just above if it was absent.
    CheatCodeParam& entry = *console->GetCheatCodeParam(TEXT);
    const std::vector<std::string>& names = test.ListEventsAB;
    // Holds `test` by reference, so that test must stay alive as long as the entry can be used.
    // The action is set anew on each apply, which makes the entry follow the current test.
    entry.action = [this, &test](CheatCodeParam& used) { ForceVariant(test, used.dropdownParam.value); };
    // GetVariantName wraps the index, so a stored number outside the list still selects one of its
    // names.
    entry.dropdownParam = {names,
                           static_cast<int>(std::ranges::find(names, test.GetVariantName(variant)) - names.begin())};
}

} // namespace Vorn
