#pragma once

#include "core/hub/Controller.h"

namespace Vorn {

/// Switches reminders on once the player has come far enough to want them.
class NotificationController : public Controller<NotificationController>, public IEventListener, public IEventStart {
public:
    /// From this level on they are switched on at the start; from the next one on also by a win.
    int levelNoti = 4;

    void BehaviourStart() override;
    void OnEventRaise(std::string_view gameEvent, EventParam param) override;
    void RequestNotification();

private:
    void SwitchOn();

    bool m_IsInitNoti = false;
};

} // namespace Vorn
