#pragma once

#include "core/GameBehaviour.h"
#include "engine/base/Action.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/input/Button.h"
#include "ui/level/Layers.h"

namespace Vorn {

class ScreenUI;

/// A layer of the win or the lose screen, or an offer inside one. Its ways out take time (an ad, a flight of coins), so
/// it sees to it that only one is taken at each showing, and that none ends in whatever has replaced that showing.
class ResultPanel : public GameBehaviour {
protected:
    /// An override calls this one too.
    void OnDisable() override;

    /// The handler is deaf from the moment that a way out has been taken.
    void OnClick(Button& button, Action handler);
    /// For a way out that spends gems or the player's time on an ad: the button also waits for the player to have had a
    /// look at the screen, since it opens by itself under a finger that may still be busy on the board.
    void OnPayingClick(Button& button, Action handler);
    /// Marks a way out as taken.
    void BeginLeaving() { m_IsLeaving = true; }
    /// An action that does nothing once this showing is over.
    Action WhileShown(Action action);

    /// Nothing changes unless the ad is watched to its end.
    void LeaveByRewardAd(Action reward);
    /// `navigate` runs after the interstitial, or at once when none is due, unless the card on a mechanic that was new
    /// on the level comes first.
    void LeaveByInterstitial(const std::string& position, Action navigate);

    static void StartNewGame();
    /// Shows the screen and clears the board.
    static void LeaveFor(ScreenUI& screen);
    /// Whether there is a home that offers more than the saga.
    static bool HasModeHome();

private:
    void Listen(Button& button, Action handler);

    int m_Showing = 0;
    bool m_IsLeaving = false;
};

} // namespace Vorn
