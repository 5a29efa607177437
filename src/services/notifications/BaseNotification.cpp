/*
 * Puts local reminders into the system through the installed notification SDK. The base methods
 * log, and the Android overrides call them first and then do the real work. Init has to come
 * before any scheduling, because each notification is posted to the channel that Init registers.
 */
#include "services/notifications/BaseNotification.h"

#include "devtools/ModuleController.h"
#include "devtools/console/CheatCode.h"
#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "sdk/INotificationSdk.h"
#include "sdk/Suite.h"

namespace VornModules {
namespace {

constexpr int HIGH_IMPORTANCE = 4;

} // namespace

const std::string& BaseNotification::GameName() {
    return Device::ProductName();
}

void BaseNotification::Init() {
    Log::Warning("Notification: Init");
    // The tester's entry only stores a number, which is read at the next scheduling. The lambda
    // holds a bare this, so this object must outlast the console's button.
    if (const Ref<CheatCode> console = ModuleController::GetCheatCode())
        console->AddCheatCodeButtonWithInput(
            "Send Test Notification",
            [this](CheatCodeParam& entry) { m_CheatCodeShowNotificationTime = entry.Input().AsInt(); },
            {{"10", "Second"}});
}

void BaseNotification::CancelAllNotification() {
    Log::Warning("Notification: CancelAllNotification");
}

void BaseNotification::ScheduleNotification(const std::string&, const std::string&, TimeSpan) {
    Log::Warning("Notification: ScheduleNotification");
}

// The Android class does not override this, so there it only logs; its permission request is made
// in Init.
void BaseNotification::RequestAuthorization() {
    Log::Warning("Notification: RequestAuthorization");
}

void AndroidNotification::Init() {
    BaseNotification::Init();
    Sdk::INotificationSdk& notifications = Sdk::Installed().Notifications();
    notifications.RequestPermission();
    notifications.CancelAll();
    notifications.RegisterChannel({NOTIFICATION_CHANNEL_ID, GameName() + " Notification Channel",
                                   "Generic Notification Channel", HIGH_IMPORTANCE});
}

void AndroidNotification::CancelAllNotification() {
    BaseNotification::CancelAllNotification();
    Sdk::Installed().Notifications().CancelAll();
}

void AndroidNotification::ScheduleNotification(const std::string& title, const std::string& message, TimeSpan delay) {
    BaseNotification::ScheduleNotification(title, message, delay);
    // The delay becomes a fixed moment here: a delay of 10 seconds is counted from this call.
    Sdk::Installed().Notifications().Schedule({title, message, "small_icon", "large_icon", Clock::Now() + delay},
                                              NOTIFICATION_CHANNEL_ID);
}

} // namespace VornModules
