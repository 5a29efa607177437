#pragma once

#include "ui/hud/HudLayer.h"

namespace Vorn {

/// The HUD of a saga level. It also decides when to ask for a rating.
class NormalInGame : public HudLayer, public IInGameSetMovesLeft, public IInGameBarrierV1 {
public:
    Ref<Text> txtLevel;
    Ref<Text> txtMovesLeft;
    /// The level at which this run last asked for a rating; 0 before the first time.
    int ratingLevelShown = 0;

    void SetLevel() override { WriteSagaTitle(*txtLevel); }
    void SetMovesLeft(int movesLeft) override { WriteMovesLeft(*txtMovesLeft, movesLeft); }
    void ShowHintBarrier(bool isCanHint) override { ShowHintOrSkip(isCanHint); }
    void ShowHelperRemoveBarrier(bool isCanUseHelper) override;

private:
    void OnShow() override;
    bool IsRatingDue() const;
};

} // namespace Vorn
