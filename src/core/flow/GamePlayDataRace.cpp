// The win-streak race: a run of wins against a shrinking field of opponents, who share the prize.

#include "core/config/GameConfig.h"
#include "core/config/WinStreakConfig.h"
#include "core/flow/GamePlayData.h"
#include "core/random/RandomPro.h"
#include "engine/platform/Clock.h"
#include "meta/home/ScreenHomeSaga.h"
#include "meta/race/Race.h"
#include "meta/race/ScreenHomeWinStreak.h"
#include "ui/UIGroup.h"

#include <algorithm>

namespace Vorn {
namespace {

constexpr int FIRST_RACE_LEVEL = 10;

// The test is for equality, so it holds only for the win count that completes the race, not beyond
// it.
bool IsAtFinishLine(const PlayerSecret& player) {
    return player.currentWinStreak == player.LevelsToCompleteWinStreak();
}

} // namespace

// A race won but not yet closed when the game went away is finished and paid here. Clearing
// isInWinStreak and the flag keeps the next start from paying again.
void GamePlayData::LoadWinStreakData() {
    PlayerSecret& player = PlayerData();
    if (!GetGame().isHaveWinStreak || !player.isInWinStreak || !player.isFinishWinStreak)
        return;
    FinishWinStreak();
    // FinishWinStreak has just written the present time. The moment of the pause replaces it, so
    // that the time spent away counts since the race ended.
    player.completeWinStreakTime = player.tempCompleteWinStreakTime;
    player.SetGold(PlayerSecret::Credited(player.gold, Race::Prize()));
    player.isFinishWinStreak = false;
}

void GamePlayData::WinStreakPauseApp(bool pause) {
    PlayerSecret& player = PlayerData();
    if (!GetGame().isHaveWinStreak || !player.isInWinStreak || !IsAtFinishLine(player))
        return;
    // Pausing sets the mark and resuming removes it, so it survives only if the game is closed
    // while paused.
    player.isFinishWinStreak = pause;
    player.tempCompleteWinStreakTime = Clock::Now().Ticks();
}

void GamePlayData::WinStreakOnVictory() {
    PlayerSecret& player = PlayerData();
    const bool isRaceLevel = player.currentGameMode == GameMode::Normal || player.currentGameMode == GameMode::Rescue;
    if (!GetGame().isHaveWinStreak || !isRaceLevel)
        return;
    if (player.isInWinStreak) {
        // The win must be counted first, since the new count seeds the draw and decides whether
        // the finish line is reached.
        ++player.currentWinStreak;
        CalculatePlayerLeft();
    } else if (player.level >= FIRST_RACE_LEVEL) {
        UI().GetScreenHomeSaga()->screenHomeWinStreak->isShowRaceWinStreak = true;
        if (Race::IsPauseOver())
            ++lvlCompletedWinStreakTracking;
    }
}

void GamePlayData::CalculatePlayerLeft() {
    PlayerSecret& player = PlayerData();
    const int finishers = Config().winStreakConfig->GetPlayerLeftBaseOnRacePassed();
    const float share = RandomPro(player.totalRacePassed + player.currentWinStreak).Range(0.75f, 0.9f);
    const int survivors = static_cast<int>(share * static_cast<float>(player.totalPlayerRace));
    // A share of 0.85 leaves 42 of 50 opponents, as the fraction is cut off. The field never drops
    // below the configured number of finishers and lands exactly on it at the last win.
    player.totalPlayerRace = IsAtFinishLine(player) ? finishers : std::max(survivors, finishers);
}

void GamePlayData::GetOutOfWinStreak() {
    PlayerSecret& player = PlayerData();
    player.isInWinStreak = false;
    player.currentWinStreak = 0;
    player.endWinStreakTime = 0;
    lvlCompletedWinStreakTracking = 0;
}

void GamePlayData::FinishWinStreak() {
    GetOutOfWinStreak();
    PlayerData().completeWinStreakTime = Clock::Now().Ticks();
    ++PlayerData().totalRacePassed;
}

// The race is not added to totalRacePassed, so the next one starts from the same seeds and draws
// the same shares.
void GamePlayData::QuitWinStreak() {
    GetOutOfWinStreak();
    PlayerData().completeWinStreakTime = 0;
}

} // namespace Vorn
