/*
 * Keeps the first host that wakes, and the modules found below it, in one global record that the
 * static getters read. Waking fills that record and then applies the frame rate and log filter. A
 * later host finds the record taken, leaves it untouched and removes itself.
 */
#include "devtools/ModuleController.h"

#include "devtools/console/CheatCode.h"
#include "devtools/sheets/SheetDownload.h"
#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Global.h"
#include "engine/scene/Node.h"
#include "services/notifications/NotificationBehaviour.h"

namespace VornModules {
namespace {

constexpr int FRAME_RATE = 60;

// Awake fills this by position, so the order of the fields has to match the list there.
struct Published {
    Ref<ModuleController> instance;
    Ref<CheatCode> cheatCode;
    Ref<GoogleSheetToCSV::Module> googleSheetToCsv;
    Ref<NotificationBehaviour> notificationBehaviour;
};

} // namespace

Ref<ModuleController> ModuleController::Instance() {
    return Global<Published>().instance;
}

Ref<CheatCode> ModuleController::GetCheatCode() {
    return Global<Published>().cheatCode;
}

Ref<GoogleSheetToCSV::Module> ModuleController::GetGoogleSheetToCsv() {
    return Global<Published>().googleSheetToCsv;
}

Ref<NotificationBehaviour> ModuleController::GetNotificationBehaviour() {
    return Global<Published>().notificationBehaviour;
}

void ModuleController::Awake() {
    Node& node = GetNode();
    if (Instance()) {
        // Switched off first, so that its modules do not wake in the rest of this frame.
        node.SetActive(false);
        node.Destroy();
        // Returning here keeps the first host's modules published and its settings as they are.
        return;
    }
    // A module that is not below the host leaves its reference empty, so callers that can do
    // without it should test for that.
    Global<Published>() = {this, node.GetInChildren<CheatCode>(true),
                           node.GetInChildren<GoogleSheetToCSV::Module>(true),
                           node.GetInChildren<NotificationBehaviour>(true)};
    InitConstParam();
}

void ModuleController::InitConstParam() {
    Device::SetTargetFrameRate(FRAME_RATE);
    // The console's "Toggle Debug Log" entry stores this key as 1 or 0; in the editor Info is let
    // through whatever is stored.
    const bool logsAll = Preferences::GetInt(LOG_ENABLED_KEY) == 1 || Device::IsEditor();
    Log::SetFilter(logsAll ? LogLevel::Info : LogLevel::Warning);
}

} // namespace VornModules
