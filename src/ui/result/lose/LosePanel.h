#pragma once

#include "ui/result/ResultPanel.h"

namespace Vorn {

/// What the lose layers and their offers share: the ways of giving a level up, and the reports of a crash.
class LosePanel : public ResultPanel {
public:
    /// What an offer of moves adds on the road board.
    static constexpr int EXTRA_MOVES = 5;

protected:
    void RetryByInterstitial(const std::string& position) { LeaveByInterstitial(position, StartNewGame); }
    /// As after a crash in the saga: a racing player is warned instead, and may stay.
    void RetryUnlessRacing(Action retry);
    /// Goes home at once; an interstitial may follow.
    static void GoHome(const std::string& adPosition);
    /// Returns to the game without putting anything on the board back.
    static void Resume();

    /// Into a vehicle or a barrier.
    static bool IsCollision(LoseType loseType);
    /// These three report collisions and pedestrians, and pass over the other losses.
    static void PushCrashRetry(LoseType loseType);
    static void PushCrashContinue(LoseType loseType, bool isGem, bool buySuccess);
    /// The position is "continue" or "revive", and then the suffix.
    static void PushCrashReward(LoseType loseType, const std::string& suffix = {});
};

} // namespace Vorn
