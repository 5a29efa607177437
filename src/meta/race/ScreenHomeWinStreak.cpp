/*
 * Decides what the home shows of the race: a locked button, a running race with its countdown and
 * progress, or an offer of a new one. OnShow makes that choice at each showing. A race with all
 * its wins goes to the track instead. The countdown schedules its own next look through a tween,
 * and once the end time has passed it sends the player to the track to see the car lost. Tween ids
 * are built from the node's name, so a later call can find and stop the same tween.
 */
#include "meta/race/ScreenHomeWinStreak.h"

#include "core/config/HomeConfig.h"
#include "core/flow/GamePlayData.h"
#include "core/flow/GamePlayGroup.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/platform/Clock.h"
#include "meta/home/HomeTweens.h"
#include "meta/home/ScreenHomeSaga.h"
#include "meta/race/Race.h"
#include "meta/race/ScreenWinStreak.h"
#include "services/ServicesController.h"
#include "services/tracking/TrackingEvents.h"
#include "ui/UIGroup.h"
#include "ui/widgets/Utilities.h"

namespace Vorn {

namespace {

constexpr int WINS_BETWEEN_OFFERS = 5;
constexpr float PROGRESS_SECONDS = 0.5f;
constexpr Vec2 FLAG_START{-350, 63};
constexpr float FLAG_TRAVEL = 665;

} // namespace

void ScreenHomeWinStreak::OnShow() {
    if (!GetGame().isHaveWinStreak)
        return;
    const bool isUnlocked = PlayerData().level >= Race::UNLOCK_LEVEL;
    btnWinStreak->SetButtonState(isUnlocked);
    SetActive(timerCountdown, PlayerData().isInWinStreak);
    if (!isUnlocked)
        return;
    if (PlayerData().isInWinStreak)
        ShowRunningRace();
    else
        OfferRace();
}

void ScreenHomeWinStreak::Awake() {
    if (!GetGame().isHaveWinStreak)
        return;
    btnStartWinStreak->onClick.Add(*this, &ScreenHomeWinStreak::PlayBtnWinStreakFunction);
    btnWinStreak->btn->onClick.Add(*this, &ScreenHomeWinStreak::BtnWinStreakFunction);
    SetActive(btnWinStreak, true);
}

void ScreenHomeWinStreak::OnDisable() {
    // A countdown left pending could still come due while this is disabled, and it changes the
    // screen when time is up.
    Tweens::Kill(TweenTextTimeLeftWinStreak());
}

std::string ScreenHomeWinStreak::TweenPopUpWinStreak() const {
    return "TweenPopUpWinStreak" + GetNode().Name();
}

std::string ScreenHomeWinStreak::TweenTextTimeLeftWinStreak() const {
    return "TweenTextTimeLeftWinStreak" + GetNode().Name();
}

std::string ScreenHomeWinStreak::TweenTextNextRoundWinStreak() const {
    return "TweenTextNextRoundWinStreak" + GetNode().Name();
}

void ScreenHomeWinStreak::ShowRunningRace() {
    // Some ways out of the win screen go round the track, which alone records a finish.
    if (Race::Wins() >= Race::WinsNeeded()) {
        // Set before the track is shown, so that the track finds it on opening. Returning here
        // also keeps the time check below from ending a race that is already won.
        UI().GetScreenWinStreak()->isShowAnim = true;
        UI().ShowScreen(UI().GetScreenWinStreak());
        return;
    }
    UpdateWinStreakTimeLeftText();
    UpdateWinStreakUI();
    if (!HomeConfig::IsDisplayLevelRescue(PlayerData().level))
        UI().GetScreenHomeSaga()->ShowGroupBtn(groupBtnWinStreak);
}

void ScreenHomeWinStreak::OfferRace() {
    // The mark goes up even if no popup follows, and UpdateWinStreakUI takes it down once a race
    // is running.
    if (Race::IsPauseOver())
        SetActive(noti, true);
    // Fits counts of 1, 6, 11 and so on. At a count of 3 the flag stays set, so the offer can
    // still come at a later showing.
    if (isShowRaceWinStreak && GetGamePlayData().lvlCompletedWinStreakTracking % WINS_BETWEEN_OFFERS == 1) {
        isShowRaceWinStreak = false;
        UI().EnqueuePopup(UI().GetPopUpRaceWinStreak());
    }
}

void ScreenHomeWinStreak::UpdateWinStreakTimeLeftText() {
    // This runs at each showing as well as from its own delay. Without the kill, an older delay
    // would go on beside the new one.
    Tweens::Kill(TweenTextTimeLeftWinStreak());
    // With 3725 seconds left, which is 1 hour, 2 minutes and 5 seconds, the next look comes after
    // 5 seconds.
    const int seconds = HomeTweens::SecondsUntil(Race::ShownEndTime());
    txtTimeLeft->SetText(Utilities::GetCachedCountdownTime(seconds, TimeFormat::HoursMinutes));
    // The stored end decides here, while the text uses the capped one. After the clock is set
    // back, the text stays under a day but the race lasts until its stored end.
    if (PlayerData().endWinStreakTime <= Clock::Now().Ticks()) {
        QuitWinStreakProgress();
        return;
    }
    // Due again as the minute turns, like the ticket's clock. On the turn itself the seconds part is 0, and it looks
    // again on the next frame until the whole seconds have dropped below the minute.
    Tweens::Delay(*this, static_cast<float>(seconds % 60), [this] {
        UpdateWinStreakTimeLeftText();
    }).SetId(TweenTextTimeLeftWinStreak());
}

void ScreenHomeWinStreak::UpdateWinStreakUI() {
    // Both sides are cast because whole-number division would give 0 until the last win. At 4 of 8
    // wins the bar is half full and the flag stops at x = -350 + 0.5 * 665 = -17.5.
    const float progress = static_cast<float>(Race::Wins()) / static_cast<float>(Race::WinsNeeded());
    Tweens::FillAmount(*progressBarFill, progress, PROGRESS_SECONDS);
    Tweens::AnchoredMove(flag->GetRectTransform(), FLAG_START + Vec2(progress * FLAG_TRAVEL, 0), PROGRESS_SECONDS);
    levelProgress->SetText(Race::OutOf(Race::Wins(), Race::WinsNeeded()));
    SetActive(noti, false);
}

void ScreenHomeWinStreak::QuitWinStreakProgress() {
    Services().PushEvent(TrackingEvent::LoseWinStreak("timeup"));
    // The track has to be on screen before its animation starts; the home returns through the
    // action passed along with it.
    UI().ShowScreen(UI().GetScreenWinStreak());
    UI().GetScreenWinStreak()->AnimCarLose([] { UI().ShowScreen(UI().GetScreenHomeSaga()); });
}

void ScreenHomeWinStreak::BtnWinStreakFunction() {
    // The order of the cases matters: a player in a race goes to the track whatever the pause
    // says, and the popup is reached only when the level is high enough, no race is running and
    // the pause is over.
    if (PlayerData().level < Race::UNLOCK_LEVEL) {
        TweenPopUpNoti(*popUpLocked);
    } else if (PlayerData().isInWinStreak) {
        UI().ShowScreen(UI().GetScreenWinStreak());
    } else if (!Race::IsPauseOver()) {
        TweenPopUpNoti(*popUpUnlocked);
        TweenTextPopUpNextRound();
    } else {
        UI().EnqueuePopup(UI().GetPopUpRaceWinStreak());
    }
}

void ScreenHomeWinStreak::PlayBtnWinStreakFunction() {
    ScreenHomeSaga::StartGame(GameMode::Normal, "normal");
}

void ScreenHomeWinStreak::TweenPopUpNoti(Image& bubble) {
    HomeTweens::PopUpBubble(bubble.GetNode(), TweenPopUpWinStreak());
}

void ScreenHomeWinStreak::TweenTextPopUpNextRound() {
    // Counts to the end of the pause under an id of its own, so killing the race's countdown
    // leaves this one alone.
    HomeTweens::CountDown(*txtPopUpNextRoundTime, Race::NextRaceTime(), TweenTextNextRoundWinStreak());
}

} // namespace Vorn
