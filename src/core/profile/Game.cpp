/*
 * Answers when interstitials may start and how long a level took, and describes the switches as
 * fields. The player's level is read from the shared profile, while the two level moments are kept
 * here.
 */
#include "core/profile/Game.h"

#include "core/profile/PlayerSecret.h"
#include "core/registry/Pool.h"
#include "engine/base/Record.h"
#include "engine/platform/Clock.h"

namespace Vorn {

Game::Game() : m_PlayerData(Pool::Share<PlayerSecret>()) {}

bool Game::ShowFullAdsCondition() const {
    // With version 2, level 9 gives false and level 10 gives true. Any other version allows them
    // at once.
    return interstitialVersion != 2 || m_PlayerData->level > 9;
}

void Game::SetTimeStartLevel() {
    timeStartLevel = Clock::Now();
}

void Game::SetTimeEndLevel() {
    timeEndLevel = Clock::Now();
}

int Game::TimeFinishLevel() const {
    // Part seconds are dropped, so 59.9 gives 59. The result holds only after both moments were
    // set for the same level.
    return static_cast<int>((timeEndLevel - timeStartLevel).ticks / TimeSpan::TICKS_PER_SECOND);
}

void Game::Describe(Fields& fields) {
    FIELDS(fields, isDebugReset, emptyData, abVersion, timeDelayFullAds, timeStartLevel, timeEndLevel, isHaveObstacle,
           isCarCrashLose, isHaveUnpuzzleMode, isLevelUnlockCar, isHaveBarrierMode, isHaveOutOfMove,
           isHaveChallengeMode, isHaveUnpuzzleModeV2, challengeModeVersion, sagaMapVersion, barrierVersion,
           isHaveBarrierV2Mode, levelDifficultyVersion, isCarMovePassThrough, isHaveDailyChallenge, isHaveRescueMode,
           carSpeedVersion, hasGemShop, hasLifeCollision, isHaveTimerV2, hasLifeToPlay, isHaveAudioMob,
           hasZigZagAndBlind, isHaveWinStreak, isHaveRemoteStuckPoint, isHaveAdverty, interstitialVersion,
           isHaveImproveNotice, isLimitRewardAds);
    // These have a getter and no setter, because they are computed on each read.
    fields.AddProperty("ShowFullAdsCondition", [this] { return ShowFullAdsCondition(); });
    fields.AddProperty("TimeFinishLevel", [this] { return TimeFinishLevel(); });
}

} // namespace Vorn
