/*
 * Draws the day's state from the profile and leads the player on to a level or to the gift.
 * OnShowScreen does the whole redraw; Show calls it, and so does the gift box when it closes. The
 * play button and the spots share PlayAt, which starts a game in the daily mode and notes the id
 * of the spot. The pointing hand loops once it is asked for, and going home stops it.
 */
#include "meta/daily/ScreenDailyChallenge.h"

#include "core/config/DailyChallengeConfig.h"
#include "core/config/GameConfig.h"
#include "core/util/ListHelper.h"
#include "engine/tween/Tweens.h"
#include "meta/daily/DailyChallengeGiftBox.h"
#include "meta/daily/DailyChallengeStuckPoint.h"
#include "services/ServicesController.h"
#include "services/tracking/TrackingEvents.h"
#include "ui/UIGroup.h"

namespace Vorn {

namespace {

constexpr float SECONDS_BETWEEN_SPOTS = 0.5f;
constexpr float SECONDS_BETWEEN_HAND_TAPS = 1.5f;

// The profile holds ids and not places in the list, so the spots may be reordered freely as far as
// this test goes.
bool IsCleared(const DailyChallengeStuckPoint& point) {
    return ListOps::ListHelper::Contains(GameAccess::PlayerData().completedDailyChallengeIndex, point.id);
}

// True only between the win that finishes the day and the tap that opens the box.
bool IsGiftWaiting() {
    return GameAccess::PlayerData().completedDailyChallenge && !GameAccess::PlayerData().giftBoxDailyChallengeClaimed;
}

} // namespace

std::string ScreenDailyChallenge::TweenHandID() const {
    return "TweenHand" + imgHand->GetNode().Name();
}

void ScreenDailyChallenge::Init() {
    for (Button* button : {btnHome, btnHomeComeback})
        SetEvent(button, [this] { HomeBtnFunction(); });
    SetEvent(btnPlay, [this] { PlayAt(FirstOpenStuckPoint()); });
    // Each handler keeps a copy of the id, so the ids must be set before Init runs.
    for (const auto& point : dailyChallengeStuckPoints)
        SetEvent(point->btn, [this, id = point->id] { PlayAt(id); });
}

void ScreenDailyChallenge::Show() {
    // Another screen may have cut an opening short.
    SetActive(dailyChallengeGiftBox, false);
    ScreenUI::Show();
    OnShowScreen();
    // A waiting gift comes up unasked. The redraw goes first, so that the overlay opens over an
    // up-to-date screen.
    if (IsGiftWaiting())
        GiftBoxBtnFunction();
}

void ScreenDailyChallenge::OnShowScreen() {
    const DailyChallengeConfig& config = *Config().dailyChallengeConfig;
    const DailyChallengeData* today = config.GetCurrentDailyChallengeData();
    // On a day without data the first entry stands in, so the list must not be empty.
    const DailyChallengeData& data = today ? *today : config.dailyChallengeData.front();
    SetUIState();
    SetImageLocation(data);
    DisplayStuckPoints(data);
}

void ScreenDailyChallenge::SetUIState() {
    const PlayerSecret& player = PlayerData();
    ShowGroupBtn(&(player.completedDailyChallenge ? btnHomeComeback : btnPlay)->GetNode());
    // The claim is asked about first, because a finished day can be in either state: claimed shows
    // the open box, finished but unclaimed the ready one, and anything else the closed one.
    ShowGiftBoxType(player.giftBoxDailyChallengeClaimed ? giftBoxOpen : IsGiftWaiting() ? giftBoxReady : giftBoxClose);
    SetActive(particleGiftBoxReady, IsGiftWaiting());
    progressBar->SetSprite(Config().dailyChallengeConfig->GetProgressBarStatus());
}

void ScreenDailyChallenge::SetImageLocation(const DailyChallengeData& data) {
    data.Init(*imgTextLocation, *imgMapLocation);
    imgTextLocation->SetNativeSize();
    imgMapLocation->SetNativeSize();
    txtLocationName->SetText(data.locationName);
}

void ScreenDailyChallenge::DisplayStuckPoints(const DailyChallengeData& data) {
    const bool isDayDone = PlayerData().completedDailyChallenge;
    for (int place = 0; DailyChallengeStuckPoint * point : dailyChallengeStuckPoints) {
        // On a finished day every spot shows as cleared and without delay, whatever ids are noted.
        // Otherwise the spots appear one after another, the third after 1 second.
        point->SetStuckPointState(isDayDone || IsCleared(*point), isDayDone ? 0 : SECONDS_BETWEEN_SPOTS * place);
        // The place moves on only here, after the delay above has used it. The data needs a point
        // for every spot, or at() throws.
        point->stuckPointRect->SetAnchoredPosition(data.stuckPoints.at(place++));
    }
}

void ScreenDailyChallenge::ShowGroupBtn(const Node* group) {
    for (Button* button : {btnPlay, btnHomeComeback})
        SetActiveObjectIfMatch(&button->GetNode(), group);
}

void ScreenDailyChallenge::ShowGiftBoxType(const Node* look) {
    for (Node* box : {giftBoxOpen, giftBoxClose, giftBoxReady})
        SetActiveObjectIfMatch(box, look);
}

void ScreenDailyChallenge::PlayHandAnimation() {
    // Ends an earlier loop, so that a second call does not leave two of them tapping.
    HideHand();
    SetActive(imgHand, true);
    Tweens::NewSequence(*this)
        .SetId(TweenHandID())
        .AppendCallback([this] { imgHand->PlayAnimation(); })
        .AppendInterval(SECONDS_BETWEEN_HAND_TAPS)
        .SetLoops(Tween::FOREVER);
}

void ScreenDailyChallenge::HideHand() {
    Tweens::Kill(TweenHandID());
    SetActive(imgHand, false);
}

void ScreenDailyChallenge::ResetDailyData() {
    for (const auto& point : dailyChallengeStuckPoints)
        point->ResetDailyData();
}

// Goes by the lowest id and not by the order of the list: with ids 3, 1, 2 and 1 cleared, it
// returns 2. When all are cleared, the id last played is kept.
int ScreenDailyChallenge::FirstOpenStuckPoint() const {
    std::optional<int> first;
    for (const auto& point : dailyChallengeStuckPoints)
        if (!IsCleared(*point))
            first = std::min(point->id, first.value_or(point->id));
    return first.value_or(currentStuckPointIndex);
}

void ScreenDailyChallenge::PlayAt(int stuckPointId) {
    PlayBtnFunction();
    currentStuckPointIndex = stuckPointId;
}

void ScreenDailyChallenge::PlayBtnFunction() {
    Services().PushEvent(TrackingEvent::ClickBtnInDailyChallenge("play"));
    // Set before the event is raised, so that whoever handles it finds the daily mode in place.
    PlayerData().currentGameMode = GameMode::DailyChallenge;
    EventController::RaiseEvent(EventList::GamePlay::NEW_GAME);
}

void ScreenDailyChallenge::HomeBtnFunction() {
    // The loop has no end of its own, so it is stopped before the screen is left.
    HideHand();
    Services().PushEvent(TrackingEvent::ClickBtnInDailyChallenge("dailypuzzle_home"));
    UI().ShowScreen(UI().GetScreenHomeSaga());
}

void ScreenDailyChallenge::GiftBoxBtnFunction() {
    Services().PushEvent(TrackingEvent::ClickBtnInDailyChallenge("giftbox"));
    dailyChallengeGiftBox->ShowGiftBoxScreen();
}

} // namespace Vorn
