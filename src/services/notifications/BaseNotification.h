#pragma once

#include "core/Vorn.h"
#include "engine/platform/DateTime.h"

#include <string>

namespace VornModules {

/// A platform's local notifications. This base only logs.
class BaseNotification {
public:
    static constexpr char NOTIFICATION_CHANNEL_ID[] = "notification_channel";

    virtual ~BaseNotification() = default;

    static const std::string& GameName();
    /// Set by a tester: the seconds after which one extra notification fires. 0 for none.
    int CheatCodeShowNotificationTime() const { return m_CheatCodeShowNotificationTime; }

    virtual void Init();
    virtual void CancelAllNotification();
    virtual void ScheduleNotification(const std::string& title, const std::string& message, TimeSpan delay);
    virtual void RequestAuthorization();

private:
    int m_CheatCodeShowNotificationTime = 0;
};

class AndroidNotification : public BaseNotification {
public:
    /// Asks for the permission, cancels what is pending and registers the channel.
    void Init() override;
    void CancelAllNotification() override;
    void ScheduleNotification(const std::string& title, const std::string& message, TimeSpan delay) override;
};

} // namespace VornModules
