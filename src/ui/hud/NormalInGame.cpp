/*
 * Draws the HUD of a saga level, with its moves left and barrier buttons, and opens the rating
 * popup when one is due.
 */
#include "ui/hud/NormalInGame.h"

#include "core/flow/GamePlayGroup.h"
#include "ui/UIGroup.h"

namespace Vorn {

namespace {

constexpr int FIRST_RATING_LEVEL = 5;
constexpr int WINS_BEFORE_RATING = 2;
constexpr int LEVELS_BETWEEN_RATINGS = 6;

} // namespace

void NormalInGame::ShowHelperRemoveBarrier(bool isCanUseHelper) {
    // The roundabout goes without helper buttons, so a barrier update must not bring one back.
    if (!IsDriveOut())
        ShowRemoveBarrierOrSkip(isCanUseHelper);
}

void NormalInGame::OnShow() {
    ShowButtonsUnlessDriveOut();
    if (IsDriveOut())
        SetActive(txtMovesLeft, false);
    else if (GetGame().isHaveBarrierMode)
        RefreshBarrierButtons(*this);
    if (IsRatingDue()) {
        ratingLevelShown = PlayerData().level;
        UI().ShowScreen(UI().GetPopUpRating());
    }
}

bool NormalInGame::IsRatingDue() const {
    const PlayerSecret& player = PlayerData();
    if (player.alreadyRated || player.level < FIRST_RATING_LEVEL)
        return false;
    // The first request of a run waits for two wins in this session. Later ones come exactly six
    // levels after the last, so a request at level 7 is followed by one at 13.
    if (ratingLevelShown == 0)
        return GetGamePlayData().totalNormalLevelCompletedThisSession >= WINS_BEFORE_RATING;
    return player.level - ratingLevelShown == LEVELS_BETWEEN_RATINGS;
}

} // namespace Vorn
