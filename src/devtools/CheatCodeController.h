#pragma once

#include "core/hub/Controller.h"

namespace Vorn {

/// Fills the developer console with the game's entries, reports its openings to analytics and, where there is a
/// keyboard, steps through the levels with the arrow keys and replays one with R.
class CheatCodeController : public Controller<CheatCodeController>,
                            public IEventListener,
                            public IEventAwake,
                            public IEventStart,
                            public IEventUpdate {
public:
    void OnEventRaise(std::string_view gameEvent, EventParam param) override;
    void BehaviourAwake() override {}
    void BehaviourStart() override;
    void BehaviourUpdate(float deltaTime) override;

    /// Restarts the countdown of a challenge or rescue level; nothing in the other modes.
    static void SetTimeCountdown(int seconds);
    static void SetTimeCountdownTrain(int seconds);

private:
    static void OnConsoleOpen();
    static void OnConsoleStateChange();
};

} // namespace Vorn
