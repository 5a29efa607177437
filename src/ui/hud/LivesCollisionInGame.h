#pragma once

#include "ui/hud/HudLayer.h"
#include "ui/hud/UIHeartDisplay.h"

namespace Vorn {

/// The HUD of saga, challenge and daily levels while a crash costs a life. It also decides when to ask for a rating and
/// when to offer a booster life.
class LivesCollisionInGame : public HudLayer, public IInGameLivesCollision {
public:
    Ref<Text> txtLevel;
    /// The title group of the first level, and that with the hearts for all others.
    Ref<Node> levelObj, levelLifeObj;
    Ref<UIHeartDisplay> uiHeartDisplay;
    /// The level at which this run last asked for a rating; 0 before the first time.
    int ratingLevelShown = 0;

    /// The name of the level in play, in any mode that has lives.
    static void WriteTitle(Text& title);

    void SetLevel() override { WriteTitle(*txtLevel); }
    void SetRemainingLives(int remainingLives, bool isHaveExtraLife) override;
    void ShowGroupLevel(const Node* group);

private:
    void OnShow() override;
    bool SellsHelpersForGems() const override { return true; }
    bool IsRatingDue() const;
};

} // namespace Vorn
