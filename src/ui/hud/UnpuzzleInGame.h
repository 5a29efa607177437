#pragma once

#include "ui/hud/HudLayer.h"

namespace Vorn {

/// The HUD of the escape board, with a replay button of its own.
class UnpuzzleInGame : public HudLayer, public IInGameSetMovesLeft {
public:
    Ref<Text> txtLevel;
    Ref<Text> txtMovesLeft;
    Ref<Button> btnReplay;

    void SetLevel() override;
    void SetMovesLeft(int movesLeft) override;

private:
    void Awake() override;
    bool SellsHelpersForGems() const override { return false; }
};

} // namespace Vorn
