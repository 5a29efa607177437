#pragma once

#include "engine/platform/DateTime.h"

#include <string>

namespace Sdk {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;
};

struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    Engine::DateTime fireTime; ///< On the local clock.
};

/// The platform's local notifications. What is scheduled outlives the process.
class INotificationSdk {
public:
    virtual ~INotificationSdk() = default;

    virtual void RequestPermission() = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Schedule(const Notification& notification, const std::string& channelId) = 0;
    virtual void CancelAll() = 0;
};

} // namespace Sdk
