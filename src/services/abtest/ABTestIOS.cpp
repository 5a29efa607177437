/*
 * Registers, during construction, what the iOS tests change in a `Game`, keyed by test date:
 * `ResultAb` steps take no variant, `UpdateAb` steps do.
 */
#include "services/abtest/ABTestIOS.h"

namespace Vorn {

ABTestIOS::ABTestIOS() {
    ResultAb(20231230, [](Game& game) {
        game.isHaveOutOfMove = false;
        game.isCarCrashLose = true;
    });
    ResultAb(20240329, [](Game& game) {
        game.isHaveDailyChallenge = game.isHaveBarrierV2Mode = game.isHaveChallengeMode = true;
        game.barrierVersion = game.sagaMapVersion = 2;
    });
    ResultAb(20240528, [](Game& game) { game.isHaveRescueMode = game.hasGemShop = game.hasZigZagAndBlind = true; });

    // Other variants leave the speed version as it was, while the two steps below also write
    // false.
    UpdateAb(20240408, [](Game& game, int v) {
        if (v == 1)
            game.carSpeedVersion = 2;
    });
    UpdateAb(20240806, [](Game& game, int v) { game.isHaveImproveNotice = v == 1; });
    UpdateAb(20240822, [](Game& game, int v) { game.isHaveAudioMob = v == 1; });
}

// An empty condition exempts nobody, so these dates apply to all variants.
OverrideTable ABTestIOS::GetDictOverrideResult() const {
    return {{20231230, {}}, {20240329, {}}, {20240528, {}}};
}

} // namespace Vorn
