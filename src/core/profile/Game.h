#pragma once

#include "core/profile/IData.h"
#include "engine/platform/DateTime.h"

#include <memory>

namespace Vorn {

class PlayerSecret;

/// The feature switches and variant numbers of this player, and the moments of the current level. It is never saved:
/// the A/B controller replaces the record whenever it applies a test, so read a flag when it is needed and keep none.
class Game : public IData {
public:
    /// Switches saving off for the rest of the run.
    bool isDebugReset = false;
    int emptyData = 0;
    int abVersion = 0;
    /// The least real time between two interstitials, in seconds.
    float timeDelayFullAds = 0;
    DateTime timeStartLevel;
    DateTime timeEndLevel;

    bool isHaveObstacle = false;
    bool isCarCrashLose = false;
    /// The Escape mode is offered.
    bool isHaveUnpuzzleMode = false;
    /// Cars are given at set levels.
    bool isLevelUnlockCar = false;
    bool isHaveBarrierMode = false;
    bool isHaveOutOfMove = false;
    bool isHaveChallengeMode = false;
    bool isHaveUnpuzzleModeV2 = false;
    int challengeModeVersion = 1;
    /// 3 brings jigsaw pieces, unlock times and gift-box cars.
    int sagaMapVersion = 1;
    int barrierVersion = 1;
    bool isHaveBarrierV2Mode = false;
    /// 3 lets a remote value replace levels.
    int levelDifficultyVersion = 1;
    bool isCarMovePassThrough = false;
    bool isHaveDailyChallenge = false;
    bool isHaveRescueMode = false;
    int carSpeedVersion = 1;
    /// Gems and gem prices; also raises the gold reward.
    bool hasGemShop = false;
    bool hasLifeCollision = false;
    /// Trains and their timer.
    bool isHaveTimerV2 = false;
    bool hasLifeToPlay = false;
    /// Audio ads.
    bool isHaveAudioMob = false;
    bool hasZigZagAndBlind = false;
    bool isHaveWinStreak = false;
    bool isHaveRemoteStuckPoint = false;
    /// Billboards inside levels.
    bool isHaveAdverty = false;
    /// 2 holds interstitials back until level 10.
    int interstitialVersion = 1;
    bool isHaveImproveNotice = false;
    bool isLimitRewardAds = false;

    Game();

    /// Whether interstitials are allowed yet.
    bool ShowFullAdsCondition() const;

    void SetTimeStartLevel();
    void SetTimeEndLevel();
    /// Whole seconds from the start of the level to its end.
    int TimeFinishLevel() const;

    void Describe(Fields& fields);

private:
    std::shared_ptr<PlayerSecret> m_PlayerData;
};

} // namespace Vorn
