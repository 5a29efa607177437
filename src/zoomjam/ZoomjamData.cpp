/*
 * Keeps the countdown, lives and rescue references of the level in play. OnNewGame sets the
 * starting values by game mode, OnLivesCollision spends lives and ClaimExtraLife adds one.
 */
#include "zoomjam/ZoomjamData.h"

#include "ui/UIGroup.h"
#include "ui/level/ScreenInGame.h"

namespace Vorn::Zoomjam {
namespace {

constexpr int RESCUE_SECONDS = 60;
constexpr int LIVES = 2;

} // namespace

bool ZoomjamData::HasLives() {
    const GameMode mode = PlayerData().currentGameMode;
    return GetGame().hasLifeCollision && mode != GameMode::Rescue && mode != GameMode::Escape;
}

void ZoomjamData::OnNewGame() {
    const GameMode mode = PlayerData().currentGameMode;
    // Other modes leave timeCountdown as it was.
    if (mode == GameMode::ChallengeHard || mode == GameMode::ChallengeCrazy)
        timeCountdown = 0;
    else if (mode == GameMode::Rescue)
        timeCountdown = RESCUE_SECONDS;

    if (!HasLives())
        return;
    isHaveExtraLife = isClaimedExtraLife = PlayerData().levelExtraLivesLeft > 0;
    // Three lives with an extra one left in the profile, otherwise two.
    remainingLives = isHaveExtraLife ? LIVES + 1 : LIVES;
    totalLivesSpent = 0;
}

void ZoomjamData::OnClearLevel() {
    rescueCar = nullptr;
    rescueFinishPoint = nullptr;
}

bool ZoomjamData::OnLivesCollision(const Action& callback) {
    // A crash at 0 lives is not counted as spent.
    if (remainingLives > 0)
        ++totalLivesSpent;
    remainingLives = std::max(0, remainingLives - 1);
    const bool survives = remainingLives > 0;
    // The first crash survived uses up the extra life, while isClaimedExtraLife stays set.
    if (survives)
        isHaveExtraLife = false;
    // The screen is refreshed after the count changes and before the callback runs.
    UI().GetScreenInGame()->SetRemainingLives();
    if (survives)
        Invoke(callback);
    return survives;
}

void ZoomjamData::ClaimExtraLife() {
    ++remainingLives;
    isHaveExtraLife = isClaimedExtraLife = true;
}

} // namespace Vorn::Zoomjam
