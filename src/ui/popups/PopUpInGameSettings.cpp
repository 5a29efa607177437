/*
 * Handles leaving or replaying a level from the pause popup. Each button reports its press first,
 * then asks for confirmation if a race is on, and otherwise goes ahead. A plain replay passes
 * through an interstitial, whose callback settles the life and starts the game; a replay confirmed
 * during a race starts it directly. Leaving shows the home screen and then clears the level.
 */
#include "ui/popups/PopUpInGameSettings.h"

#include "core/config/GameConfig.h"
#include "core/flow/GamePlayGroup.h"
#include "services/ServicesController.h"
#include "services/tracking/TrackingEvents.h"
#include "ui/UIGroup.h"
#include "ui/level/LevelTracking.h"
#include "ui/level/RaceWarning.h"
#include "zoomjam/choice/RemoteConfig.h"

namespace Vorn {

namespace {

// The group of lives is left as it stands below this level; from 5 on, it shows in saga levels and
// is hidden in the other modes.
constexpr int FIRST_LEVEL_WITH_LIVES = 5;

bool IsSagaLevel() {
    return GameAccess::PlayerData().currentGameMode == GameMode::Normal;
}

} // namespace

void PopUpInGameSettings::Show() {
    BasePopup::Show();
    if (GetGame().isHaveUnpuzzleModeV2)
        SetActive(btnRestart, GamePlay().gamePlayType != GamePlayType::Unpuzzle);
    if (GetGame().hasLifeToPlay && PlayerData().level >= FIRST_LEVEL_WITH_LIVES)
        SetActive(groupLivesToPlay, IsSagaLevel());
}

void PopUpInGameSettings::HomeBtnFunction() {
    // Chooses which event is sent: the saga and escape modes have their own, and the rest share
    // the challenge event, where the daily challenge alone is told apart as "home_setting".
    const GameMode mode = PlayerData().currentGameMode;
    if (mode == GameMode::Normal) {
        Services().PushEvent(TrackingEvent::ClickBtnUnpuzzlePosition("home", "maingame_normal"));
        GetGamePlayData().DecreaseLivesToPlay("home", false);
    } else if (mode == GameMode::Escape) {
        Services().PushEvent(TrackingEvent::ClickBtnUnpuzzlePosition("home", "maingame_escape"));
    } else {
        LevelTracking::PushChallengeClick(mode == GameMode::DailyChallenge ? "home_setting" : "home");
    }

    // While racing, the home screen waits inside the action handed to the warning, so nothing is
    // left or cleared until that action runs.
    if (RaceWarning::IsRacing())
        return WarnOfLosingRace([] {
            ShowScreenHome();
            Services().PushEvent(TrackingEvent::LoseWinStreak("home"));
        });
    ShowScreenHome();
    Services().PushEvent(TrackingEvent::ClickBtn("home_setting"));
}

void PopUpInGameSettings::ReplayBtnFunction() {
    // The click is reported before the race check, so it counts even if the player then backs out
    // of the warning.
    const char* adPosition = PushReplayClick();
    if (RaceWarning::IsRacing())
        return WarnOfLosingRace([] {
            Services().PushEvent(TrackingEvent::LoseWinStreak("replay"));
            EventController::RaiseEvent(EventList::GamePlay::NEW_GAME);
            IncreaseReplayCount();
        });
    // The position string decides under which name the interstitial is reported, and it differs by
    // mode.
    Services().ShowFullAdsBefore(adPosition, FullAdsReplayCallback);
}

void PopUpInGameSettings::Awake() {
    BasePopup::Awake();
    btnHome->onClick.Add(*this, &PopUpInGameSettings::HomeBtnFunction);
    AddButtonDisableOnClick(*btnRestart, [this] { ReplayBtnFunction(); });
}

void PopUpInGameSettings::WarnOfLosingRace(Action quitAction) {
    // The action is handed over before the popup hides. The actions passed here capture nothing
    // from the popup, so they can still run once it is gone.
    RaceWarning::Ask(std::move(quitAction));
    Hide();
}

void PopUpInGameSettings::ShowScreenHome() {
    // The screen changes before the event is raised, so listeners to LEVEL_CLEAR run with home
    // already asked for.
    UI().ShowScreen(UI().GetScreenHomeSaga());
    EventController::RaiseEvent(EventList::GamePlay::LEVEL_CLEAR);
}

void PopUpInGameSettings::FullAdsReplayCallback() {
    // The test for a saga level comes first and short-circuits, so the other modes never pay a
    // life. A true result from the decrease means that no life was left to play with.
    const bool isOutOfLives = IsSagaLevel() && GetGamePlayData().DecreaseLivesToPlay("replay", true);
    if (!isOutOfLives)
        EventController::RaiseEvent(EventList::GamePlay::NEW_GAME);
    // Counted even when the lack of lives kept the new game from starting.
    IncreaseReplayCount();
}

void PopUpInGameSettings::IncreaseReplayCount() {
    LevelTracking::CountUse(PlayerData().replayCount, "use_replay");
}

const char* PopUpInGameSettings::PushReplayClick() {
    // Called for every mode, ahead of the switch, which adds the events of the saga and escape
    // modes and picks the ad position.
    LevelTracking::PushChallengeClick("replay");
    switch (PlayerData().currentGameMode) {
    case GameMode::Normal:
        Services().PushEvent(TrackingEvent::ClickBtnResultGold("replay"));
        PushEventReplayInStuckPoint();
        PushEventReplayInLevelDifficultyV3();
        return "replay";
    case GameMode::Escape:
        Services().PushEvent(TrackingEvent::ClickBtnUnpuzzle("replay_escape"));
        return "replay_escape";
    case GameMode::DailyChallenge: return "replay_dailypuzzle";
    case GameMode::Rescue: return "replay_rescue";
    default: return "replay_challenge";
    }
}

void PopUpInGameSettings::PushEventReplayInStuckPoint() {
    // Nothing is sent once the player has passed the stuck point; until then, only a replay of the
    // exact level named by the remote config is reported.
    if (!GetGame().isHaveRemoteStuckPoint || PlayerData().isPassedStuckPoint)
        return;
    const RemoteConfig& remote = *Config().remoteConfig;
    if (remote.GetLevelPosition() == PlayerData().level)
        Services().PushEvent(TrackingEvent::RemoteStuckPoint("click_btn_replay", remote.GetLevelSeed(),
                                                             remote.IsCustomHardLevel(), "stuck_point"));
}

void PopUpInGameSettings::PushEventReplayInLevelDifficultyV3() {
    const LevelDifficultyV3Data& run = PlayerData().levelDifficultyV3Data;
    // The version, the running flag and the level must all agree, so data kept from another level
    // sends nothing.
    if (GetGame().levelDifficultyVersion == 3 && GetGamePlayData().isPlayingLevelDifficultyV3 &&
        run.remoteConfigLevel == PlayerData().level)
        Services().PushEvent(
            TrackingEvent::RemoteStuckPoint("click_btn_replay", run.levelSeed, run.IsLevelCustom(), "level_v3"));
}

} // namespace Vorn
