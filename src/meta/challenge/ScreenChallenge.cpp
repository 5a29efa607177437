#include "meta/challenge/ScreenChallenge.h"

#include "core/config/ChallengeConfig.h"
#include "core/config/GameConfig.h"
#include "core/util/ListHelper.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/layout/LayoutRule.h"
#include "meta/challenge/ChallengeLadder.h"
#include "meta/collection/GoldOffer.h"
#include "ui/UIGroup.h"

#include <fmt/format.h>

namespace Vorn {

namespace {

using namespace LevelCollection;

// Shared by the car, its wheels and the night fade, so that they all end together.
constexpr float DRIVE_SECONDS = 0.5f;

bool IsCrazyOpen() {
    return ChallengeLadder::HardWins() >= ChallengeLadder::HARD_WINS_FOR_CRAZY;
}

// The selected tab cannot be pressed, which is why the press handler can simply toggle between the
// two.
void ShowTab(Button& tab, Image& badge, bool isSelected) {
    const Color tint = isSelected ? Color::WHITE : Color{0.5f, 0.5f, 0.5f, 1};
    tab.GetNode().SetLocalScale(Vec3(isSelected ? 1 : 0.8f));
    tab.SetInteractable(!isSelected);
    tab.targetGraphic->SetColor(tint);
    badge.SetColor(tint);
}

} // namespace

int ScreenChallenge::GetMinUnlockedNotCompleted(int curLevel, const std::vector<int>& unlocked,
                                                const std::vector<int>& completed) {
    std::optional<int> lowest;
    // The first match is compared with itself. With 3, 5, 4 unlocked and 3 completed, the result
    // becomes 5 and then 4.
    for (const int level : unlocked)
        if (!ListOps::ListHelper::Contains(completed, level))
            lowest = std::min(level, lowest.value_or(level));
    return lowest.value_or(curLevel);
}

void ScreenChallenge::Start() {
    SetEvent(btnBack, [this] { BackBtnFunction(); });
    for (Button* tab : {btnTabHard, btnTabCrazy})
        SetEvent(tab, [this] { BtnSwitchTabFunction(); });
    // The first item of the data must be a bool, as the cast throws on any other type.
    Observe(EventList::GamePlay::UNLOCK_CHALLENGE,
            [this](const NotifyData& data) { NotEnoughGoldDisplay(std::any_cast<bool>(data.at(0))); });
}

void ScreenChallenge::OnDisable() {
    // A drive that went on would fight the shake of the next showing.
    m_CarMove.Complete();
    // This comes after Complete, because the drive's completion callback starts a shake of its
    // own.
    Tweens::Kill(TweenCarShakeID());
}

void ScreenChallenge::Show() {
    ScreenUI::Show();
    RefreshUI(m_CurrentTab);
    TweenCarShake();
}

void ScreenChallenge::RefreshUI(int tab) {
    m_CurrentTab = tab;
    SetActive(scrollerHard, tab == TAB_HARD);
    SetActive(scrollerCrazy, tab == TAB_CRAZY && IsCrazyOpen());
    CrazyUnlockCondition();
    SetBtnTabState();
    InitScroller();
}

void ScreenChallenge::InitScroller() {
    const bool isHard = m_CurrentTab == TAB_HARD;
    ChallengeLevelCollectionScroller& map = isHard ? *scrollerHard : *scrollerCrazy;
    // On the crazy tab before it opens, RefreshUI has left the map off and there is nothing to
    // fill.
    if (!map.GetNode().IsActiveInHierarchy())
        return;
    // The window may have changed its shape since the last time.
    GetScrollViewFullSize();
    const auto ladder =
        ChallengeLadder::Of(isHard ? ChallengeLevelCollectionItemType::Hard : ChallengeLevelCollectionItemType::Crazy);
    // The map opens at the lowest bought level still to be won. The full count is passed for both
    // limits, so progress hides no level.
    map.SetLevelProgress(GetMinUnlockedNotCompleted(ladder.currentLevel, ladder.unlocked, ladder.completed),
                         ChallengeLadder::LEVEL_COUNT, ChallengeLadder::LEVEL_COUNT);
    map.InitScroller();
}

// The layout is rebuilt first, so that the size read is a settled one. Both maps take it, as
// either may be the next to scale its paths by it.
void ScreenChallenge::GetScrollViewFullSize() {
    LayoutRule::RebuildNow(verticalLayout->GetNode());
    scrollerHard->standardFullSize = scrollerCrazy->standardFullSize = scrollFullView->Size();
}

void ScreenChallenge::CrazyUnlockCondition() {
    const int wins = ChallengeLadder::HardWins();
    SetActive(crazyUnlockCondition, m_CurrentTab == TAB_CRAZY && !IsCrazyOpen());
    // The cast keeps the fraction. Wins beyond the goal would overrun the bar and the text, but by
    // then the panel is hidden.
    imgProgress->SetFillAmount(static_cast<float>(wins) / ChallengeLadder::HARD_WINS_FOR_CRAZY);
    txtProgress->SetText(fmt::format("{}/{}", wins, ChallengeLadder::HARD_WINS_FOR_CRAZY));
}

void ScreenChallenge::SetBtnTabState() {
    DisplayNotiBtnTab();
    ShowTab(*btnTabHard, *imgNotiHard, m_CurrentTab == TAB_HARD);
    ShowTab(*btnTabCrazy, *imgNotiCrazy, m_CurrentTab == TAB_CRAZY);
}

void ScreenChallenge::DisplayNotiBtnTab() {
    SetActive(imgNotiHard, Config().challengeConfig->IsShowNotiHard());
    SetActive(imgNotiCrazy, Config().challengeConfig->IsShowNotiCrazy());
}

// Handles both outcomes of an attempt to buy: a success may change the tab badges, and a refusal
// flashes the notice.
void ScreenChallenge::NotEnoughGoldDisplay(bool isAbleToUnlock) {
    if (isAbleToUnlock)
        DisplayNotiBtnTab();
    else
        GoldOffer::FlashNotice(*txtNotEnoughGold, TweenNotEnoughGoldID());
}

void ScreenChallenge::TweenCarShake() {
    // Show and the end of a drive both start the shake, and two endless ones must not run on the
    // same node.
    Tweens::Kill(TweenCarShakeID());
    Tweens::ShakePosition(imgCar->GetNode(), 0.5f, {.strength = {0.25f, 0.5f, 0}})
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::FOREVER)
        .SetId(TweenCarShakeID());
}

void ScreenChallenge::SetCarTween() {
    Tweens::Kill(TweenCarShakeID());
    Tweens::Kill(TweenCarMoveID());
    // The crazy tab is on the right: the car goes to 250 and the wheels turn by -360 degrees. For
    // the hard tab both signs flip.
    const float side = m_CurrentTab == TAB_CRAZY ? 1 : -1;
    TweenCarMove(side * TAB_X, side * 360);
    // The fade carries the id of the drive, so the next tab press stops the two together.
    Tweens::Fade(*night, m_CurrentTab == TAB_CRAZY ? 1 : 0, DRIVE_SECONDS).SetId(TweenCarMoveID());
}

void ScreenChallenge::TweenCarMove(float endValue, float angle) {
    const Sequence drive = Tweens::NewSequence(*this).SetId(TweenCarMoveID());
    drive.Append(Tweens::AnchoredMoveX(*imgCar, endValue, DRIVE_SECONDS).SetEase(Ease::Linear));
    // A full turn ends at the angle it began with, so without Beyond360 the wheels would have no
    // way to go.
    for (RectTransform* wheel : {imgCarFirstWheel, imgCarSecondWheel})
        drive.Join(Tweens::LocalRotate(wheel->GetNode(), {0, 0, -angle}, DRIVE_SECONDS, RotateMode::Beyond360)
                       .SetEase(Ease::Linear));
    // Kept so that OnDisable can finish the drive early.
    m_CarMove = drive.OnComplete([this] { TweenCarShake(); });
}

void ScreenChallenge::BtnSwitchTabFunction() {
    RefreshUI(m_CurrentTab == TAB_HARD ? TAB_CRAZY : TAB_HARD);
    SetCarTween();
}

void ScreenChallenge::BackBtnFunction() {
    UI().ShowScreen(UI().GetScreenHomeSaga());
}

} // namespace Vorn
