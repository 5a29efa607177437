#pragma once

#include "core/registry/BaseBehaviour.h"
#include "services/notifications/BaseNotification.h"
#include "services/notifications/NotificationData.h"

#include <optional>

namespace VornModules {

/// Once switched on, replaces the pending reminders with a fresh set whenever the game is paused or quits.
class NotificationBehaviour : public Vorn::BaseBehaviour {
public:
    /// Reads the resource "NotificationData"; without it nothing is ever scheduled.
    NotificationBehaviour();

    const std::optional<NotificationData>& Data() const { return m_Data; }
    BaseNotification& Notification() { return m_Notification; }
    /// Switches the notifications on.
    void Init();
    void RegisterNotification();

protected:
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override { RegisterNotification(); }

private:
    std::optional<NotificationData> m_Data;
    AndroidNotification m_Notification;
    bool m_IsInit = false;
};

} // namespace VornModules
