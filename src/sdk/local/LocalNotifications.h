#pragma once

#include "sdk/INotificationSdk.h"
#include "sdk/local/Journal.h"

#include <set>

namespace Sdk::Local {

/// Keeps the pending notifications in its journal; nothing delivers them. As on a phone, one is dropped unless the
/// permission was asked for and its channel is registered.
class LocalNotifications : public INotificationSdk {
public:
    const Journal journal{"notifications"};

    void RequestPermission() override { m_HasPermission = true; }
    void RegisterChannel(const NotificationChannel& channel) override { m_Channels.insert(channel.id); }
    void CancelAll() override { journal.Clear(); }

    void Schedule(const Notification& notification, const std::string& channelId) override {
        if (!m_HasPermission || !m_Channels.contains(channelId))
            return;
        journal.Write("pending", notification.title,
                      {{"text", notification.text},
                       {"fireTime", notification.fireTime.ToIso()},
                       {"channel", channelId},
                       {"smallIcon", notification.smallIcon},
                       {"largeIcon", notification.largeIcon}});
    }

private:
    bool m_HasPermission = false;
    std::set<std::string> m_Channels;
};

} // namespace Sdk::Local
