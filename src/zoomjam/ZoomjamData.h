#pragma once

#include "core/GameBehaviour.h"
#include "engine/base/Action.h"

namespace Vorn {

class RescueFinishPoint;

enum class RescueType { Ambulance, FireTruck };

} // namespace Vorn

namespace Vorn::Zoomjam {

class RescueCar;

/// What the screens need to know about the road level in play.
class ZoomjamData : public GameBehaviour {
public:
    RescueType rescueType = RescueType::Ambulance;
    /// Both are empty outside rescue levels.
    Ref<RescueCar> rescueCar;
    Ref<RescueFinishPoint> rescueFinishPoint;
    /// In seconds.
    int timeCountdown = 0;
    int remainingLives = 0;
    int totalLivesSpent = 0;
    bool isHaveExtraLife = false;
    bool isClaimedExtraLife = false;

    /// Whether a crash in the current mode costs a life. Rescue levels have none.
    static bool HasLives();

    void OnNewGame();
    void OnClearLevel();
    /// Takes a life. While another is left it calls `callback` and answers true: play goes on.
    bool OnLivesCollision(const Action& callback);
    void ClaimExtraLife();
};

} // namespace Vorn::Zoomjam
