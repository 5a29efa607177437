/*
 * Fits the gem offer to the level that was lost: it words the button, names the reward by game
 * mode and loss, and resumes through the lose screen. An owner may set onContinue to grant
 * something extra first.
 */
#include "ui/result/lose/UIShopGemLose.h"

#include "services/ServicesController.h"
#include "services/tracking/TrackingEvents.h"
#include "ui/level/ScreenLevelLose.h"
#include "ui/result/lose/CachedText.h"

namespace Vorn {

namespace {

struct RewardPosition {
    GameMode mode;
    LoseType loseType;
    const char* position;
};

constexpr RewardPosition REWARD_POSITIONS[] = {
    {GameMode::Rescue, LoseType::CarCrash, "continue_rescue"},
    {GameMode::Rescue, LoseType::CarCrashBarrierV2, "continue_rescue"},
    {GameMode::Rescue, LoseType::DontHitPedestrian, "revive_rescue"},
    {GameMode::Rescue, LoseType::TimeUp, "timeup_rescue"},
    {GameMode::DailyChallenge, LoseType::CarCrash, "continue_dailypuzzle"},
    {GameMode::DailyChallenge, LoseType::CarCrashBarrierV2, "continue_dailypuzzle"},
    {GameMode::DailyChallenge, LoseType::DontHitPedestrian, "revive_dailypuzzle"},
};

// The first matching row wins, and a pair without a row falls back to the plain names. Rescue with
// TimeUp gives "timeup_rescue"; a normal car crash has no row and gives "continue".
const char* PositionOf(GameMode mode, LoseType loseType) {
    for (const RewardPosition& row : REWARD_POSITIONS)
        if (row.mode == mode && row.loseType == loseType)
            return row.position;
    return loseType == LoseType::DontHitPedestrian ? "revive" : "continue";
}

} // namespace

void UIShopGemLose::SetGameOverType(LoseType loseType) {
    loseStyle = loseType;
    CachedText::GetBtnTextForLoseType(*txtContinueGemBanner, loseType);
    PrepareOffer();
}

void UIShopGemLose::ContinueEvent(bool isGem, bool buySuccess) {
    // The daily event counts successful continues only, while the crash report below also tells of
    // failed purchases.
    if (PlayerData().currentGameMode == GameMode::DailyChallenge && buySuccess)
        Services().PushEvent(TrackingEvent::ClickBtnInDailyChallenge(isGem ? "gem_continue" : "ads_continue"));
    PushCrashContinue(loseStyle, isGem, buySuccess);
}

void UIShopGemLose::Continue() {
    // Has to come before the resume, so that bonus time is on the clock when play goes on.
    Invoke(onContinue);
    ScreenLevelLose::Continue();
}

void UIShopGemLose::ContinueRewardEvent() {
    Services().PushEvent(TrackingEvent::SRAPosition(PositionOf(PlayerData().currentGameMode, loseStyle)));
}

} // namespace Vorn
