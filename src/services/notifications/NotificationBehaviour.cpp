/*
 * Loads the reminder texts once and schedules the whole set anew on each pause or quit. Scheduling
 * needs both the data and an earlier Init; until then a pause changes nothing.
 */
#include "services/notifications/NotificationBehaviour.h"

#include "engine/base/Json.h"
#include "engine/platform/Resources.h"

namespace VornModules {

NotificationBehaviour::NotificationBehaviour() {
    if (const auto text = Resources::FindText("NotificationData"))
        ReadConfigJson(*text, "NotificationData.json", m_Data.emplace());
}

void NotificationBehaviour::Init() {
    m_Notification.Init();
    m_IsInit = true;
}

void NotificationBehaviour::RegisterNotification() {
    if (!m_Data || !m_IsInit)
        return;
    const std::string& title = BaseNotification::GameName();
    // Cancelling has to come first, or a second pause would add the same reminders again beside
    // those still pending.
    m_Notification.CancelAllNotification();
    if (const int seconds = m_Notification.CheatCodeShowNotificationTime(); seconds != 0)
        m_Notification.ScheduleNotification(title, m_Data->RandomMessage(), TimeSpan::FromSeconds(seconds));
    for (size_t i = 0; i < m_Data->listInfo.size(); ++i)
        m_Notification.ScheduleNotification(title, m_Data->GetMessage(i), m_Data->GetTimeSpan(i));
}

void NotificationBehaviour::OnApplicationPause(bool isPaused) {
    if (isPaused)
        RegisterNotification();
}

} // namespace VornModules
