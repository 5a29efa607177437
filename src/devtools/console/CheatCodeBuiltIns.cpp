// The entries that the console brings itself.
#include "core/flow/DataController.h"
#include "core/registry/GameAccess.h"
#include "core/store/IDataService.h"
#include "devtools/ModuleController.h"
#include "devtools/console/CheatCode.h"
#include "devtools/overlays/LogViewer.h"
#include "devtools/overlays/ShowFPS.h"
#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "sdk/IMediationSdk.h"
#include "sdk/Suite.h"
#include "services/ServicesController.h"
#include "services/ads/ApplovinModule.h"
#include "services/analytics/EventCountModule.h"
#include "services/analytics/sinks/AdjustAnalyticModule.h"

#include <array>

using Vorn::GameAccess;
using Vorn::ServicesController;

namespace VornModules {
namespace {

// The chosen index of the dropdown is cast straight to this type, so the order of the names is the
// order of the options.
NAMED_ENUM(CheatCodeExceptionType, Exception, OutOfRange, Null);

// Lists an enum's member names in order as dropdown options. Casting the chosen index back to the
// enum is right only while its values run from 0 without gaps.
template <class T>
std::vector<std::string> OptionsOf() {
    std::vector<std::string> names;
    for (const EnumMember& member : EnumMembers<T>())
        names.emplace_back(member.name);
    return names;
}

void ToggleDebugLog(CheatCodeParam& entry) {
    // Decided by the filter in force and not by the stored key: Warning turns to Info, and any
    // other level turns to Warning.
    const bool logsAll = Log::Filter() == LogLevel::Warning;
    Log::SetFilter(logsAll ? LogLevel::Info : LogLevel::Warning);
    entry.buttonText = fmt::format("Debug Log: {}", logsAll ? "enabled" : "disabled");
    // Stored as 1 or 0, which ModuleController reads when it wakes, so the choice outlives a
    // restart.
    Preferences::SetInt(ModuleController::LOG_ENABLED_KEY, logsAll);
}

// Raises the chosen kind of failure inside the button's action, so the error leaves through
// whatever called the action.
void CreateException(CheatCodeParam& entry) {
    switch (static_cast<CheatCodeExceptionType>(entry.dropdownParam.value)) {
    case CheatCodeExceptionType::Exception: throw std::runtime_error("Cheat Code Exception");
    // Valid indices are 0 to 2, so at(3) throws std::out_of_range.
    case CheatCodeExceptionType::OutOfRange: std::array<int, 3>().at(3); break;
    case CheatCodeExceptionType::Null: Ref<Node>()->Name(); break;
    }
}

// Adds a button that flips a stored number between 0 and 1 and shows it in its text. The label and
// key are captured as bare pointers, so they must outlive the console, as literals and static
// constants do.
void AddStoredSwitch(CheatCode& console, const char* label, const char* key) {
    const auto text = [=] { return fmt::format("{}: {}", label, Preferences::GetInt(key)); };
    console.AddCheatCodeButton(text(), [=](CheatCodeParam& entry) {
        // Any value other than 0 becomes 0, and 0 becomes 1.
        Preferences::SetInt(key, Preferences::GetInt(key) == 0);
        entry.buttonText = text();
    });
}

// Lets the stored count of an event be overwritten. The input is preset with the count at
// registration and does not follow it afterwards; text that is not a whole number throws before
// anything is stored.
void AddEventCounter(CheatCode& console, const char* text, const std::string& eventName) {
    const std::string key = Vorn::EventCountModule::GetSaveKey(eventName);
    console.AddCheatCodeButtonWithInput(
        text, [key](CheatCodeParam& entry) { Preferences::SetInt(key, entry.Input().AsInt()); },
        {{std::to_string(Preferences::GetInt(key))}});
}

} // namespace

// The order of these calls is the order in the list, and entries registered later go below them.
void CheatCode::Awake() {
    AddOverlayEntries();
    AddCheatCodeButton("Toggle Debug Log", ToggleDebugLog);
    AddCheatCodeButtonWithInput("Time Scale", [](CheatCodeParam& entry) { Time::SetScale(entry.Input().AsFloat()); },
                                {{"2"}});
    AddCheatCodeButton("RESET Player Data!!!!!", [](auto&) { ResetPlayerData(); });
    AddCrashEntries();
    AddCheatCodeButton("RESET Player Data but same AB test", [](auto&) { ResetPlayerDataWithoutChangeAb(); });
    AddServiceEntries();
}

// The input is preset with the figure that the services hold at this moment, so it goes stale when
// the figure changes later.
void CheatCode::Start() {
    AddCheatCodeButtonWithInput(
        "Set Rev all ad", [](CheatCodeParam& entry) { GameAccess::Services().SetRevAllAd(entry.Input().AsFloat()); },
        {{fmt::format("{}", GameAccess::Services().GetRevAllAd())}});
}

void CheatCode::AddOverlayEntries() {
    AddCheatCodeButton("Show Log Viewer", [this](auto&) {
        if (auto* viewer = GetNode().GetInChildren<LogViewer>(true))
            viewer->GetNode().SetActive(true);
        // Leaving the console gives taps back to the game's interface. This happens even when no
        // log viewer was found.
        SetCheatCodeState(ShowCheatCodeState::Hide);
    });
    AddCheatCodeButton("Show FPS", [this](CheatCodeParam& entry) {
        if (auto* overlay = GetNode().GetInChildren<ShowFPS>(true)) {
            // Read from the overlay's own active flag, so the button stays right when something
            // else has switched the overlay. While the text reads "Hide FPS", the entry is no
            // longer found as "Show FPS".
            const bool isOn = !overlay->GetNode().IsActiveSelf();
            overlay->GetNode().SetActive(isOn);
            entry.buttonText = isOn ? "Hide FPS" : "Show FPS";
        }
    });
}

void CheatCode::AddCrashEntries() {
    // The options come from CrashKind itself, so a new member appears in the dropdown without a
    // change here.
    AddCheatCodeButtonWithDropdown(
        "Force Crash!!!!!",
        [](CheatCodeParam& entry) { Device::ForceCrash(static_cast<CrashKind>(entry.dropdownParam.value)); },
        OptionsOf<CrashKind>());
    AddCheatCodeButtonWithDropdown("Create Exception!!!!!", CreateException, OptionsOf<CheatCodeExceptionType>());
}

void CheatCode::AddServiceEntries() {
    AddStoredSwitch(*this, "Applovin Verbose Log", Vorn::ApplovinModule::APPLOVIN_VERBOSE_LOGGING);
    AddEventCounter(*this, "Set count inter ad", ServicesController::SHOW_FULL_AD);
    AddEventCounter(*this, "Set count reward ad", ServicesController::SHOW_REWARD_AD);
    AddCheatCodeButtonWithInput("Set CMP Hashed Id",
                                [](CheatCodeParam& entry) {
                                    // Stored exactly as typed, surrounding blanks included.
                                    Preferences::SetString(ServicesController::CMP_DEVICE_HASHED_ID,
                                                           entry.Input().value);
                                },
                                {{"fgay_aj"}});
    AddCheatCodeButton("Applovin MAX Mediation Debugger", [this](auto&) {
        // Until the mediation is initialized a press does nothing, and the console stays open.
        if (Sdk::IMediationSdk& mediation = Sdk::Installed().Mediation(); mediation.IsInitialized()) {
            // Its page takes the whole screen.
            SetCheatCodeState(ShowCheatCodeState::Hide);
            mediation.ShowMediationDebugger();
        }
    });
    AddStoredSwitch(*this, "Adjust Sandbox", Vorn::AdjustAnalyticModule::ADJUST_SANDBOX);
}

void CheatCode::AddTestButton() {
    AddCheatCodeButtonWithInput("Test Button + Input",
                                [](CheatCodeParam& entry) { Log::Info("{}", entry.Input().value); },
                                {{"1", "A"}, {"2", "B"}, {"3", "C"}});
    std::vector<std::string> options;
    for (int number = 1; number <= 11; ++number)
        options.push_back(fmt::format("Options {}", number));
    // Goes in before the last option, so the long text has index 10 and "Options 11" moves to
    // index 11.
    options.insert(options.end() - 1, "Options Long Long Long");
    AddCheatCodeButtonWithDropdown(
        "Test Dropdown", [](CheatCodeParam& entry) { Log::Info("{}", entry.dropdownParam.Selected()); }, options);
    // The list's size makes the name: with 40 entries a press adds "Test Button 40" and the next
    // one "Test Button 41". Growing the list from inside an action leaves the running entry in
    // place, because entries are held by pointer.
    AddCheatCodeButton("Test Add Button",
                       [this](auto&) { AddCheatCodeButton(fmt::format("Test Button {}", Entries().size()), {}); });
}

void CheatCode::ResetPlayerData() {
    // Set before the wipe, so whatever runs during the quit already sees the flag.
    GameAccess::GetGame().isDebugReset = true;
    Preferences::DeleteAll();
    Device::Quit();
}

void CheatCode::ResetPlayerDataWithoutChangeAb() {
    GameAccess::GetGame().isDebugReset = true;
    Vorn::IDataService& store = GameAccess::Services().DataSecure();
    // Only the profile's key is overwritten. The other preferences, which ResetPlayerData deletes,
    // stay as they are.
    store.SetString(Vorn::DataController::PLAYER_DATA_KEY, "");
    // The store is saved before the quit is asked for, so the reset does not depend on a later
    // save.
    store.Save();
    Device::Quit();
}

} // namespace VornModules
