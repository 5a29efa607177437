/*
 * Fills the cells of the Escape map from the player's profile and turns taps into play, gift
 * claims and banner unlocks. Level cells work out their look from the unlocked banner count, the
 * current level and the list of claimed gifts, and banner cells compare their index with the same
 * count. Paying with gold and watching an ad both end in UnlockBanner, which raises that count and
 * sets the scroller up again.
 */
#include "meta/escape/UnpuzzleLevelCollection.h"

#include "core/config/GameConfig.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Shine.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/input/Button.h"
#include "meta/collection/GoldOffer.h"
#include "meta/escape/ScreenEscape.h"
#include "modes/unpuzzle/UnpuzzleConfig.h"
#include "services/ServicesController.h"
#include "services/tracking/TrackingEvents.h"
#include "ui/UIGroup.h"

#include <fmt/core.h>

#include <algorithm>

namespace Vorn::LevelCollection {

void UnpuzzleLevelCollectionItem::SetData(int level) {
    SetLevel(level);
    GetNode().SetName(fmt::format("Level-{}", level));
    textLevel->SetText(std::to_string(level));
    Display();
    // A cell can be given another level later, so old listeners go first; otherwise one tap would
    // run the handlers several times.
    button->onClick.Clear();
    button->onClick.Add(*this, Play);
    btnCompleted->onClick.Clear();
    btnCompleted->onClick.Add(*this, &UnpuzzleLevelCollectionItem::Claim);
    // The cell may still carry the hand from an earlier level 1, so it is hidden before the check.
    HideHand();
    if (level == 1 && !PlayerData().isEnteredUnpuzzleMode)
        ShowHand();
}

void UnpuzzleLevelCollectionItem::Display() {
    const PlayerSecret& player = PlayerData();
    // With five levels to a banner and two banners unlocked, level 10 is open and level 11 is
    // locked.
    const bool isLocked = Level() > LEVELS_PER_BANNER * player.unlockedUnpuzzleBannerCount;
    const bool isPassed = Level() < player.levelUnpuzzle;
    const bool hasGift = Level() % LEVELS_PER_GIFT == 0;
    // Also true for a gift level that is still ahead. Its claim stays out of reach because
    // btnCompleted shows on passed levels only.
    const bool isGiftWaiting = hasGift && std::ranges::count(player.giftBoxUnpuzzleClaimed, Level()) == 0;
    SetActive(imgLocked, isLocked);
    SetActive(button, !isPassed);
    SetActive(giftBoxSmall, hasGift && !isLocked);
    SetActive(btnCompleted, isPassed);
    btnCompleted->SetEnabled(isGiftWaiting);
    SetActive(imgGiftBoxBig, isGiftWaiting);
}

void UnpuzzleLevelCollectionItem::ShowHand() {
    SetActive(handTutorial, true);
    handTutorial->SetAnchoredPosition({0, 0});
    Tweens::AnchoredMove(*handTutorial, {30, -30}, 0.5f)
        .SetEase(Ease::InOutQuad)
        .SetLoops(Tween::FOREVER, LoopType::Yoyo);
}

void UnpuzzleLevelCollectionItem::HideHand() {
    // The hand's tween loops forever, so it has to be killed here; hiding the node is not relied
    // on to end it.
    Tweens::KillOwnedBy(*handTutorial);
    SetActive(handTutorial, false);
}

void UnpuzzleLevelCollectionItem::Play() {
    // Both fields are set before the event, so its listeners already find Escape mode. The first
    // one also keeps the hand from coming back.
    PlayerData().isEnteredUnpuzzleMode = true;
    PlayerData().currentGameMode = GameMode::Escape;
    EventController::RaiseEvent(EventList::GamePlay::NEW_GAME);
}

void UnpuzzleLevelCollectionItem::Claim() {
    Services().PushEvent(TrackingEvent::EscapeModeEventName("open_giftbox_escape"));
    // The gift saves the profile, which must not hold it without the claim.
    PlayerData().giftBoxUnpuzzleClaimed.push_back(Level());
    UI().GetScreenEscape()->ShowGiftBoxScreen(Level());
    // The level is in the claimed list by now, so this disables btnCompleted and a second tap
    // can't grant a second gift.
    Display();
}

void UnpuzzleLevelCollectionPath::Start() {
    Observe(EventList::GamePlay::GOLD_CHANGE, &UnpuzzleLevelCollectionPath::DisplayPrice);
    btnUnlockBannerGold->onClick.Add(*this, &UnpuzzleLevelCollectionPath::UnlockByGold);
    btnUnlockBannerAds->onClick.Add(*this, UnlockByAd);
}

void UnpuzzleLevelCollectionPath::SetData(int scrollIndex) {
    // Goes first, since IsLocked depends on ScrollIndex().
    BaseLevelCollectionPath::SetData(scrollIndex);
    SetActive(imgBoardLockedBanner, IsLocked());
    SetActive(imgLockedBanner, IsLocked());
    // Indices count from 0 and a gift comes every ten levels, so with five levels to a banner the
    // odd ones hold it: index 1 has levels 6 to 10.
    SetActive(imgGiftBanner, scrollIndex % 2 == 1);
    DisplayPrice();
}

void UnpuzzleLevelCollectionPath::DisplayPrice() {
    // Runs on each change of gold too, but just the banner on offer has a price to refresh.
    if (!IsLocked())
        return;
    m_UnlockCost = GetUnpuzzleConfig().GetUnlockBannerCost(ScrollIndex());
    uiShinyBtnUnlockBannerGold->SetEnabled(GoldOffer::ShowPrice(*txtGoldCost, m_UnlockCost));
}

void UnpuzzleLevelCollectionPath::UnlockByGold() {
    // The cost is the one DisplayPrice last wrote, so the player pays what the button shows. Gold
    // equal to the cost is enough and leaves 0.
    if (PlayerData().gold < m_UnlockCost) {
        GoldOffer::ShakeRefused(*btnUnlockBannerGold);
        return UI().GetScreenEscape()->NotEnoughGoldDisplay();
    }
    Services().PushEvent(TrackingEvent::UnlockEscapeLevel("gold"));
    PlayerData().SetGold(PlayerData().gold - m_UnlockCost);
    UnlockBanner();
}

void UnpuzzleLevelCollectionPath::UnlockByAd() {
    // Captures nothing: the cell may show another banner by the time the ad ends, and the unlock
    // needs the profile alone.
    const auto onReward = [] {
        Services().PushEvent(TrackingEvent::UnlockEscapeLevel("reward"));
        Services().PushEvent(TrackingEvent::SRAPosition("unlock_lv_escape"));
        UnlockBanner();
    };
    Services().ShowRewardAds(onReward, nullptr, true);
}

void UnpuzzleLevelCollectionPath::UnlockBanner() {
    // The next index now equals the count and becomes the banner on offer, so the tall cell moves
    // and the scroller is set up anew.
    ++PlayerData().unlockedUnpuzzleBannerCount;
    UI().GetScreenEscape()->InitScroller();
}

float UnpuzzleLevelCollectionScroller::GetCellViewSize(int dataIndex) {
    // Set for each index before the base class works out the size. With two banners unlocked,
    // index 2 is 600 high and its neighbours 240.
    bigItemHeight = dataIndex == PlayerData().unlockedUnpuzzleBannerCount ? LOCKED_BANNER_HEIGHT : BANNER_HEIGHT;
    return BaseLevelCollectionScroller::GetCellViewSize(dataIndex);
}

} // namespace Vorn::LevelCollection
