#pragma once

#include "core/GameBehaviour.h"

namespace Vorn {

/// The rules that run across levels and across starts of the game: lives to play, the win-streak race, level rewards
/// and the daily count of rewarded ads. What must last is kept in the profile; these fields start afresh with each run.
class GamePlayData : public GameBehaviour {
public:
    static constexpr int MAX_LIVES_TO_PLAY = 5;
    /// While Game::isLimitRewardAds is on.
    static constexpr int MAX_ADS_A_DAY = 8;
    /// How long one life takes to come back, in ticks.
    static constexpr int64_t TWENTY_MINUTES = 20 * TimeSpan::TICKS_PER_MINUTE;

    /// This NEW_GAME reveals a car instead of starting a level.
    bool isShowUnlockNewCar = false;
    bool isPlayingLevelDifficultyV3 = false;
    /// Drawn for the level just won. The win screen pays it.
    int goldRewardCurrentLevel = 0;
    /// Levels won since a race could be offered.
    int lvlCompletedWinStreakTracking = 0;
    int totalNormalLevelCompletedThisSession = 0;

    /// Catches up with what happened while the game was closed. Needs the profile and the flags.
    void Init();
    void OnPauseApp(bool pause);
    void OnQuitApp() { OnPauseApp(true); }
    /// Runs while the profile still holds the level just won.
    void OnVictory();

    /// A level gives the same reward however often it is won.
    void SetRandomGoldReward();
    void GetGoldRewardData(int seed, int from, int to);

    /// Spends a life for a saga level that is given up. True when there was none left: the player is then offered more.
    bool DecreaseLivesToPlay(const std::string& pos, bool isShowHomeScreen = false);

    void FinishWinStreak();
    /// Ends a lost race; the next can be offered at once.
    void QuitWinStreak();
    void GetOutOfWinStreak();
    /// Thins out the opponents after a won race level, the same way for the same race and win count.
    void CalculatePlayerLeft();

    /// Today at 23:59:59.
    static DateTime GetEndOfDay();
    void ResetWatchAdsDaily();
    void IncreaseTotalAdsWatchedToday();

protected:
    void Update() override;

private:
    /// Brings back each moment of the profile that lies further ahead than its longest wait, as the clock was set back.
    /// Runs before anything reads them: at the start, and in every frame, since the clock may move at any time.
    void KeepMomentsWithinWaits();

    static bool DoLivesCount();
    void LoadLivesToPlayData();
    void ChargeForAbandonedLevel();
    void UpdateLivesToPlay();
    void LivesToPlayPauseApp(bool pause);

    void LoadWinStreakData();
    void WinStreakPauseApp(bool pause);
    void WinStreakOnVictory();

    void LoadRescueOverrideData();
    void UpdateWatchAdsDailyData();
    void NormalLevelOnVictory();
    void SagaMapV3OnVictory();
    void RemoteStuckPointOnVictory();
    void LevelDifficultyV3OnVictory();
    void LifeCollisionOnVictory();
};

} // namespace Vorn
