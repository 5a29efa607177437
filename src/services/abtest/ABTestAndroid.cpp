/*
 * Sets the Android feature flags through small functions filed under their tests' dates. The
 * constructor only registers them in the base class's two maps; the controller later looks a step
 * up by name and calls it on the current Game. Registration order has no effect, since steps run
 * in the order of the configured tests, where later ones overwrite earlier ones. ResultAllAbTest
 * comes after them and so has the last word.
 */
#include "services/abtest/ABTestAndroid.h"

namespace Vorn {
namespace {

void UseFewerInterstitials(Game& game) {
    game.interstitialVersion = 2;
    game.timeDelayFullAds = 60;
}

void UseDailyChallengeAndTimedBarriers(Game& game) {
    game.isHaveDailyChallenge = true;
    game.isHaveBarrierV2Mode = true;
    game.barrierVersion = 2;
}

/// Most tests raise a version number for their second variant only.
void SetIf(bool isDue, int& version, int value) {
    // When not due, the version keeps what earlier steps left in it, unlike the `flag = v == 1`
    // steps, which also write false.
    if (isDue)
        version = value;
}

} // namespace

ABTestAndroid::ABTestAndroid() {
    AddResultSteps();
    AddUpdateSteps();
}

// Overrules the dated steps: a levelDifficultyVersion of 2 from test 20240404 still ends as 3, and
// the preset delay of 30 becomes 60.
void ABTestAndroid::ResultAllAbTest(Game& game) const {
    game.levelDifficultyVersion = 3;
    UseFewerInterstitials(game);
}

OverrideTable ABTestAndroid::GetDictOverrideResult() const {
    // RunSteps drops the dates that have no configured test, so a date listed here does not need
    // one.
    return {{20231216, {}}, {20240131, {}}, {20240308, {}}, {20240402, {}}, {20240522, {}}};
}

void ABTestAndroid::AddResultSteps() {
    ResultAb(20231130, [](Game& game) { game.isCarCrashLose = true; });
    ResultAb(20231216, [](Game& game) { game.isHaveOutOfMove = false; });
    ResultAb(20240105, [](Game& game) { game.isHaveBarrierMode = true; });
    // Switches off the barrier mode that 20240105 turned on, which relies on older tests running
    // first.
    ResultAb(20240131, [](Game& game) {
        game.isHaveChallengeMode = true;
        game.isHaveBarrierMode = false;
    });
    ResultAb(20240308, [](Game& game) { game.sagaMapVersion = 2; });
    ResultAb(20240315, UseDailyChallengeAndTimedBarriers);
    ResultAb(20240412, [](Game& game) { game.isHaveRescueMode = true; });
    ResultAb(20240522, [](Game& game) { game.hasGemShop = game.hasZigZagAndBlind = true; });
}

void ABTestAndroid::AddUpdateSteps() {
    // `v` is the variant's position in ListEventsAB, from 0, and not the number in its name. Here
    // position 0 gets neither flag, 1 gets obstacles and 2 gets the crash loss.
    UpdateAb(20231130, [](Game& game, int v) {
        game.isHaveObstacle = v == 1;
        game.isCarCrashLose = v == 2;
    });
    UpdateAb(20231208, [](Game& game, int v) {
        game.isHaveUnpuzzleMode = v == 1;
        game.isLevelUnlockCar = v == 2;
    });
    UpdateAb(20231216, [](Game& game, int v) { game.isHaveBarrierMode = v == 1; });
    UpdateAb(20240105, [](Game& game, int v) {
        game.isHaveChallengeMode = v == 1;
        game.isHaveBarrierMode = true;
    });
    UpdateAb(20240119, [](Game& game, int v) {
        game.isHaveUnpuzzleModeV2 = v == 1;
        game.isHaveBarrierMode = false;
    });
    UpdateAb(20240202, [](Game& game, int v) { SetIf(v == 1, game.challengeModeVersion, 2); });
    UpdateAb(20240223, [](Game& game, int v) { SetIf(v == 1, game.sagaMapVersion, 2); });
    UpdateAb(20240301, [](Game& game, int v) {
        game.isHaveBarrierV2Mode = v == 1;
        SetIf(v == 1, game.barrierVersion, 2);
    });
    UpdateAb(20240308, [](Game& game, int v) {
        game.isHaveDailyChallenge = v == 1;
        SetIf(v == 1, game.barrierVersion, 2);
    });
    UpdateAb(20240315, [](Game& game, int v) {
        game.isHaveRescueMode = v == 1;
        UseDailyChallengeAndTimedBarriers(game);
    });
    UpdateAb(20240404, [](Game& game, int v) {
        game.isCarMovePassThrough = v == 1;
        SetIf(v == 1, game.levelDifficultyVersion, 2);
    });
    // Both flags take the value of `v == 1`, so position 0 also clears a gem shop that an earlier
    // step set.
    UpdateAb(20240412, [](Game& game, int v) { game.hasGemShop = game.hasLifeCollision = v == 1; });
    UpdateAb(20240419, [](Game& game, int v) { game.hasGemShop = game.isHaveTimerV2 = v == 1; });
    UpdateAb(20240510, [](Game& game, int v) { game.hasGemShop = game.hasLifeToPlay = v == 1; });
    UpdateAb(20240517, [](Game& game, int v) { game.hasZigZagAndBlind = v == 1; });
    UpdateAb(20240524, [](Game& game, int v) { SetIf(v == 1, game.sagaMapVersion, 3); });
    UpdateAb(20240621, [](Game& game, int v) { game.isHaveWinStreak = v == 1; });
    UpdateAb(20240705, [](Game& game, int) { game.isHaveRemoteStuckPoint = true; });
    UpdateAb(20240729, [](Game& game, int) { game.levelDifficultyVersion = 3; });
    UpdateAb(20240802, [](Game& game, int v) {
        game.levelDifficultyVersion = 3;
        game.isHaveAdverty = v == 1;
        if (v == 2)
            UseFewerInterstitials(game);
    });
    UpdateAb(20240909, [](Game& game, int v) { game.isLimitRewardAds = v == 2; });
}

} // namespace Vorn
