/*
 * Runs the win streak race screen, from layout through showing to the animation after a win or a
 * loss. Show lays the track out when isInit is false, then refreshes texts, checkpoints and cars,
 * and last plays whatever isShowAnim and isEnterRaceFirstTime ask for. The view and the pack of
 * cars move apart: this code scrolls the track while UICarsWinStreak moves the pack along it, with
 * timings meant to overlap. After an advance the sequence goes on to the halfway prize, the finish
 * prize or the home screen.
 */
#include "meta/race/ScreenWinStreak.h"

#include "core/config/HomeConfig.h"
#include "core/flow/DataController.h"
#include "core/flow/GamePlayData.h"
#include "core/flow/GamePlayGroup.h"
#include "engine/tween/Tweens.h"
#include "meta/home/HomeTweens.h"
#include "meta/home/ScreenHomeSaga.h"
#include "meta/race/FinishWinStreakPrize.h"
#include "meta/race/HalfwayWinStreakPrize.h"
#include "meta/race/Race.h"
#include "meta/race/UICarsWinStreak.h"
#include "meta/race/WinStreakCheckpoint.h"
#include "services/ServicesController.h"
#include "services/tracking/TrackingEvents.h"
#include "ui/UIGroup.h"

#include <fmt/format.h>

namespace Vorn {

namespace {

/// How far the treasure lies beyond the pack's last place.
constexpr float TREASURE_LEAD = 135;

// The play button's label and the mode it starts both ask this, so the two agree.
bool IsRescueNext() {
    return HomeConfig::IsDisplayLevelRescue(GameAccess::PlayerData().level);
}

} // namespace

void ScreenWinStreak::Show() {
    ScreenUI::Show();
    OnInit();
    OnShow();
}

void ScreenWinStreak::AnimCarLose(Action onComplete) {
    // The view is set from the wins before the race is quit below, so the crash plays at the place
    // the player had reached.
    scrollRect->SetVerticalNormalizedPosition(CalculateCheckpointPosition(Race::Wins()));
    SetActiveButton(false);
    GetGamePlayData().QuitWinStreak();
    uiCarsWinStreak->AnimCarLose(std::move(onComplete));
}

void ScreenWinStreak::Awake() {
    btnBack->onClick.Add(*this, &ScreenWinStreak::BtnBackFunction);
    btnPlay->onClick.Add(*this, &ScreenWinStreak::PlayBtnFunction);
}

void ScreenWinStreak::OnDisable() {
    // The countdown is started under a name of its own, so it is killed by that name, and the
    // screen's other tweens by their owner.
    Tweens::Kill(TweenCountdownWinStreak());
    Tweens::KillOwnedBy(*this);
}

void ScreenWinStreak::OnApplicationQuit() {
    // Both payments come before the save, so that it includes them.
    halfwayWinStreakPrize->PayUnclaimed();
    finishWinStreakPrize->PayUnclaimed();
    // The save that goes with quitting may have been made already, and no frame follows to honour a request.
    Controllers::Get<DataController>()->SaveData();
}

float ScreenWinStreak::CalculateCheckpointPosition(int index) {
    // With 3 wins of 10 this gives 0.3, and 1 is the top. The clamp matters for callers that pass
    // wins - 1: at no wins, -1 becomes 0 instead of a place below the track.
    return Clamp01(static_cast<float>(index) / static_cast<float>(Race::WinsNeeded()));
}

std::string ScreenWinStreak::TweenCountdownWinStreak() const {
    return "TweenCountdownWinStreak" + GetNode().Name();
}

void ScreenWinStreak::OnInit() {
    // Later showings skip the layout until isInit is set back to false, so a race of another
    // length needs that reset first.
    if (std::exchange(isInit, true))
        return;
    const int length = Race::WinsNeeded();
    const Vec2 start = UICarsWinStreak::StartOf(length);
    const auto climb = [](int wins) { return Vec2(0, Race::STEP * static_cast<float>(wins)); };
    for (int level = 0; level < std::ssize(checkpoints); level++) {
        // The list runs from the top down, so it is read from its end: of 12 checkpoints, level 0
        // takes index 11. With 10 wins needed, levels 0 to 9 are switched on, and the treasure
        // stands past the place of the tenth win.
        WinStreakCheckpoint& checkpoint = *checkpoints[checkpoints.size() - 1 - level];
        checkpoint.SetActive(level < length);
        checkpoint.Init(level);
        checkpoint.checkpointRect->SetAnchoredPosition(start + climb(level));
    }
    // The track outgrows the view by just the pack's way, which keeps the pack mid-screen at every checkpoint.
    scrollRect->content->SetSizeDelta(climb(length));

    // A finished race hides these in ShowScreenWithAnim, so the next layout has to bring them
    // back.
    SetActiveObject(true);
    treasureRect->SetAnchoredPosition(start + climb(length) + Vec2(0, TREASURE_LEAD));
    const bool isFirstRace = PlayerData().totalRacePassed <= 0;
    SetActive(roadLine8, isFirstRace);
    SetActive(roadLine10, !isFirstRace);
    txtDescriptionTop->SetText(fmt::format("Beat {} levels without fail", length));
    uiCarsWinStreak->Init();
}

void ScreenWinStreak::OnShow() {
    UpdateUI();
    // The cars must be updated before ShowScreenWithAnim, which clears the isShowAnim that they
    // read. That call also has to follow UpdateUI, which would switch the buttons on again.
    UpdateCarsUI();
    ShowScreenWithAnim();
}

void ScreenWinStreak::UpdateUI() {
    for (WinStreakCheckpoint* checkpoint : checkpoints)
        checkpoint->Display();
    SetActive(halfwayWinStreakPrize, false);
    SetActive(finishWinStreakPrize, false);
    txtLevelFlag->SetText(Race::OutOf(Race::Wins(), Race::WinsNeeded()));
    txtCarLeft->SetText(Race::RacersLeftText());
    txtBtnPlay->SetText(IsRescueNext() ? "Play Bonus" : fmt::format("Level {}", PlayerData().level));
    TweenTextCountdown();
    SetActiveButton(true);
}

void ScreenWinStreak::UpdateCarsUI() {
    uiCarsWinStreak->OnShow(isShowAnim);
    // This is the resting view. An entry or an advance moves it at once to its own starting point,
    // through Scroll.
    scrollRect->SetVerticalNormalizedPosition(CalculateCheckpointPosition(Race::Wins()));
    if (!std::exchange(isEnterRaceFirstTime, false))
        return;
    // Scroll jumps when it is called, not when its tween's turn comes, so the view stands at the
    // treasure for half a second and then runs down to the start. The pack sets off after 0.75
    // seconds, while the view is still on its way.
    Tweens::NewSequence(*this).AppendInterval(0.5f).Append(Scroll(1, 0, 0.5f));
    uiCarsWinStreak->EnterRaceFirstTime();
}

void ScreenWinStreak::ShowScreenWithAnim() {
    if (!std::exchange(isShowAnim, false))
        return;
    SetActiveButton(false);
    const int wins = Race::Wins();
    const bool isHalfway = wins == Race::HalfwayWins();
    const bool isFinish = wins >= Race::WinsNeeded();
    // At 3 wins of 10 the view goes from 0.2 to 0.3. Making the tween here already puts the view
    // at 0.2.
    const Tween advance = Scroll(CalculateCheckpointPosition(wins - 1), CalculateCheckpointPosition(wins), 1);
    if (isFinish) {
        SetActiveObject(false);
        // The award and the end of the race do not wait for the sequence, which OnDisable may
        // kill. The wins are read into locals beforehand, so the choice of what to show does not
        // hang on what ending the race changes.
        finishWinStreakPrize->Award();
        GetGamePlayData().FinishWinStreak();
    }
    // The callback comes after 1.5 seconds, or 1.75 at halfway. The pack needs 1.3, its delay of
    // 0.3 included, so it has arrived by then.
    Tweens::NewSequence(*this)
        .Append(advance.SetEase(Ease::InOutQuad))
        .AppendInterval(isHalfway ? 0.75f : 0.5f)
        .OnComplete([this, isHalfway, isFinish] {
            // Here the buttons are still off. They return with the next UpdateUI, so the prize or
            // the change of screen has to lead the player on.
            if (isHalfway)
                halfwayWinStreakPrize->Show();
            else if (isFinish)
                finishWinStreakPrize->Show();
            else
                UI().ShowScreen(UI().GetScreenHomeSaga());
        });
}

void ScreenWinStreak::TweenTextCountdown() {
    HomeTweens::CountDown(*txtTimeLeft, Race::ShownEndTime(), TweenCountdownWinStreak(), {},
                          TimeFormat::HoursMinutesNumber);
}

Tween ScreenWinStreak::Scroll(float from, float to, float seconds) {
    const auto scrollTo = [this](float position) { scrollRect->SetVerticalNormalizedPosition(position); };
    // The jump happens now, even if the caller appends the tween behind an interval, so the view
    // does not wait at its old place.
    scrollTo(from);
    return Tweens::Value(*this, from, to, seconds, scrollTo);
}

void ScreenWinStreak::SetActiveButton(bool isActive) {
    SetActive(btnBack, isActive);
    SetActive(btnPlay, isActive);
}

void ScreenWinStreak::SetActiveObject(bool isActive) {
    SetActive(topBG, isActive);
    SetActive(treasureRect, isActive);
}

void ScreenWinStreak::BtnBackFunction() {
    UI().ShowScreen(UI().GetScreenHomeSaga());
    Services().PushEvent(TrackingEvent::ClickBtnInFeatureWinStreak("back"));
}

void ScreenWinStreak::PlayBtnFunction() {
    if (IsRescueNext())
        ScreenHomeSaga::StartGame(GameMode::Rescue, "rescue", "winstreak");
    else
        ScreenHomeSaga::StartGame(GameMode::Normal, "normal", "winstreak");
}

} // namespace Vorn
