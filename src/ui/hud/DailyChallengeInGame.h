#pragma once

#include "ui/hud/HudLayer.h"

#include <fmt/format.h>

namespace Vorn {

/// The HUD of the daily challenge, whose levels cannot be skipped.
class DailyChallengeInGame : public HudLayer, public IInGameSetMovesLeft {
public:
    Ref<Text> txtLevel;
    Ref<Text> txtMovesLeft;

    void SetLevel() override {
        txtLevel->SetText(fmt::format("Challenge <color=green>{}</color>", PlayerData().levelDailyChallenge));
    }

    void SetMovesLeft(int movesLeft) override { WriteMovesLeft(*txtMovesLeft, movesLeft); }
};

} // namespace Vorn
