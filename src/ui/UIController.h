#pragma once

#include "core/hub/Controller.h"

namespace Vorn {

/// Turns the events of a level into switches between the in-game, win and lose screens. Its place among the controllers
/// is after the one that sets the flags and the one that builds the board, and before the tutorial, whose popups a
/// new game would otherwise hide.
class UIController : public Controller<UIController>, public IEventListener, public IEventStart {
public:
    void BehaviourStart() override;
    void OnEventRaise(std::string_view gameEvent, EventParam param) override;

private:
    static void HandleNewGame();
};

} // namespace Vorn
