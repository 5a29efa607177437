/*
 * Turns reminders on according to the player's level, either at the start or after a win, and
 * initialises the notification behaviour once at most.
 */
#include "services/notifications/NotificationController.h"

#include "devtools/ModuleController.h"
#include "services/notifications/NotificationBehaviour.h"

namespace Vorn {

void NotificationController::BehaviourStart() {
    if (PlayerData().level >= levelNoti)
        SwitchOn();
}

void NotificationController::OnEventRaise(std::string_view gameEvent, EventParam) {
    if (gameEvent == EventList::GamePlay::LEVEL_WIN)
        RequestNotification();
}

void NotificationController::RequestNotification() {
    if (PlayerData().level <= levelNoti)
        return;
    SwitchOn();
    VornModules::ModuleController::GetNotificationBehaviour()->Notification().RequestAuthorization();
}

void NotificationController::SwitchOn() {
    // The flag is raised here and not lowered again, so later wins skip Init and only repeat the
    // authorization request.
    if (!std::exchange(m_IsInitNoti, true))
        VornModules::ModuleController::GetNotificationBehaviour()->Init();
}

} // namespace Vorn
