#pragma once

#include "ui/hud/TimedHudLayer.h"
#include "ui/hud/UIChallengePool.h"

namespace Vorn {

/// The HUD of the hard and the crazy challenges: a countdown when the level has one, and otherwise the moves.
class ChallengeInGame : public TimedHudLayer,
                        public IInGameSetMovesLeft,
                        public IInGameBarrierV1,
                        public IInGameAddTimeCountdown {
public:
    /// Holds `txtLevel` and `txtMovesLeft`.
    Ref<Node> groupImageLevelMoves;
    Ref<Text> txtLevel;
    Ref<Text> txtMovesLeft;
    Ref<UIChallengePool> uiChallengePool;

    void SetLevel() override;
    void SetMovesLeft(int movesLeft) override { WriteMovesLeft(*txtMovesLeft, movesLeft); }
    void ShowHintBarrier(bool isCanHint) override { ShowHintOrSkip(isCanHint); }
    void ShowHelperRemoveBarrier(bool isCanUseHelper) override { ShowRemoveBarrierOrSkip(isCanUseHelper); }
    void AddCountdownTime(float increaseTime) override { timeCountdown += increaseTime; }
    void AddCountdownTime(const Node& carPos, float increaseTime) override;

    void OnShowScreen() { ShowTimerGroup(false); }

private:
    void OnShow() override;
    void ShowTimerGroup(bool hasTimer);
};

} // namespace Vorn
