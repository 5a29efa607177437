/*
 * Fills the banner map from the profile, and passes requests for the gold notice and the gift box
 * on to those who show them. The map is built anew at each showing, so it picks up levels won and
 * banners bought in the meantime.
 */
#include "meta/escape/ScreenEscape.h"

#include "engine/canvas/layout/LayoutRule.h"
#include "meta/collection/GoldOffer.h"
#include "meta/escape/UnpuzzleGiftBox.h"
#include "meta/escape/UnpuzzleLevelCollection.h"
#include "ui/UIGroup.h"

namespace Vorn {

using namespace LevelCollection;

void ScreenEscape::Start() {
    InitScroller();
    btnHome->onClick.Add(*this, HomeBtnFunction);
}

void ScreenEscape::Show() {
    ScreenUI::Show();
    InitScroller();
}

void ScreenEscape::GetScrollViewFullSize() {
    // The rebuild comes before the size is read, so that the map is scaled by the present layout.
    LayoutRule::RebuildNow(verticalLayout->GetNode());
    scrollerUnpuzzle->standardFullSize = scrollFullView->Size();
}

void ScreenEscape::InitScroller() {
    GetScrollViewFullSize();
    // With 2 banners unlocked at 5 levels each, 10 levels are open and 15 are shown, the last 5
    // being the banner to unlock.
    const int unlocked = LEVELS_PER_BANNER * PlayerData().unlockedUnpuzzleBannerCount;
    scrollerUnpuzzle->SetLevelProgress(PlayerData().levelUnpuzzle, unlocked, unlocked + LEVELS_PER_BANNER);
    scrollerUnpuzzle->InitScroller();
}

void ScreenEscape::NotEnoughGoldDisplay() {
    GoldOffer::FlashNotice(*txtNotEnoughGold, TweenNotEnoughGoldID());
}

void ScreenEscape::ShowGiftBoxScreen(int level) {
    screenGiftBox->ShowGiftBoxScreen(level);
}

void ScreenEscape::HomeBtnFunction() {
    UI().ShowScreen(UI().GetScreenHomeSaga());
}

} // namespace Vorn
