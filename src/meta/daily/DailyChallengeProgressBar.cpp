/*
 * Draws the day's progress from the profile as a fill, a marker and label colours. All follow one
 * index, the clamped level less one, and a finished day overrides it for the fill and the labels.
 */
#include "meta/daily/DailyChallengeProgressBar.h"

#include "core/config/DailyChallengeConfig.h"
#include "core/config/GameConfig.h"
#include "engine/canvas/CanvasTweens.h"

namespace Vorn {

namespace {

constexpr float MOVE_SECONDS = 0.5f;

} // namespace

void DailyChallengeProgressBar::SetProgressBar() {
    // The clamp keeps the index from 0 to 2, so the at() lookups cannot throw: a level of 4 gives
    // 2.
    const int levelIndex = std::clamp(PlayerData().levelDailyChallenge, 1, STEPS) - 1;
    SetFillValue(levelIndex);
    SetTextLevelColor(levelIndex);
    SetMarkPosition(levelIndex);
}

void DailyChallengeProgressBar::SetFillValue(int levelIndex) {
    Tweens::FillAmount(*progressBarFill, PlayerData().completedDailyChallenge ? 1 : FILL_VALUE.at(levelIndex),
                       MOVE_SECONDS);
}

void DailyChallengeProgressBar::SetTextLevelColor(int levelIndex) {
    for (int step = 0; Text * label : txtLevel) {
        // At level 2 only the first label is lit, as the current step is not yet reached. The
        // increment stands on the left so that it runs on a finished day too.
        const bool isReached = step++ < levelIndex || PlayerData().completedDailyChallenge;
        label->SetColor(isReached ? Color::WHITE : Color{0.5f, 0.5f, 0.5f, 1});
        label->SetStyle(Config().dailyChallengeConfig->txtLevelMaterials[isReached ? 1 : 0]);
    }
}

void DailyChallengeProgressBar::SetMarkPosition(int levelIndex) {
    Tweens::AnchoredMoveX(*progressBarMarker, MARKER_POSITION.at(levelIndex), MOVE_SECONDS);
}

} // namespace Vorn
