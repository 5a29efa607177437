/*
 * Draws the HUD of a level with lives: the title for the mode, the hearts, and the title group
 * that suits the level. The level screen pushes in title and lives through SetLevel and
 * SetRemainingLives, while OnShow runs whenever the layer is shown and may queue a rating popup
 * and then a booster popup.
 */
#include "ui/hud/LivesCollisionInGame.h"

#include "ui/UIGroup.h"
#include "ui/level/ScreenInGame.h"
#include "zoomjam/ZoomjamData.h"
#include "zoomjam/ZoomjamGroup.h"

#include <fmt/format.h>

namespace Vorn {

namespace {

constexpr int FIRST_RATING_LEVEL = 5;
constexpr int LEVELS_BETWEEN_RATINGS = 3;
constexpr int FIRST_BOOSTER_LEVEL = 5;

} // namespace

void LivesCollisionInGame::WriteTitle(Text& title) {
    const PlayerSecret& player = PlayerData();
    if (player.currentGameMode == GameMode::Normal)
        WriteSagaTitle(title);
    else if (player.currentGameMode == GameMode::DailyChallenge)
        title.SetText(
            fmt::format("<color=white>Challenge</color> <color=green>{}</color>", player.levelDailyChallenge));
    else
        WriteChallengeTitle(title);
}

void LivesCollisionInGame::SetRemainingLives(int remainingLives, bool isHaveExtraLife) {
    uiHeartDisplay->SetRemainingHearts(remainingLives, isHaveExtraLife, GetZoomjamData().isClaimedExtraLife);
}

void LivesCollisionInGame::ShowGroupLevel(const Node* group) {
    for (Node* candidate : {levelObj, levelLifeObj})
        SetActiveObjectIfMatch(candidate, group);
}

void LivesCollisionInGame::OnShow() {
    const PlayerSecret& player = PlayerData();
    ShowButtonsUnlessDriveOut();
    if (player.currentGameMode == GameMode::DailyChallenge)
        SetActive(btnSkip, false);
    if (IsRatingDue()) {
        // Noted before the popup is queued, so that showing the layer again at the same level does
        // not ask twice.
        ratingLevelShown = player.level;
        UI().EnqueuePopup(UI().GetPopUpRating());
    }
    ShowGroupLevel(player.level == 1 ? levelObj : levelLifeObj);
    // The screen clears isNewGame only after the layer has been shown, so coming back to a running
    // level does not repeat the offer.
    if (player.levelExtraLivesLeft <= 0 && player.level >= FIRST_BOOSTER_LEVEL && UI().GetScreenInGame()->isNewGame)
        UI().EnqueuePopup(UI().GetPopUpBoosterLife());
}

bool LivesCollisionInGame::IsRatingDue() const {
    const PlayerSecret& player = PlayerData();
    // Fits levels 5, 8, 11 and so on: at level 8, (8 - 5) % 3 is 0. The lower bound is needed as
    // well, since level 2 gives -3 % 3, which is also 0.
    return player.currentGameMode == GameMode::Normal && !player.alreadyRated && player.level != ratingLevelShown &&
           player.level >= FIRST_RATING_LEVEL && (player.level - FIRST_RATING_LEVEL) % LEVELS_BETWEEN_RATINGS == 0;
}

} // namespace Vorn
