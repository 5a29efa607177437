#pragma once

#include "core/GameTypes.h"

namespace Engine {
class Node;
}

// What the three level screens ask of the layer of the current game mode. A screen skips a call that the layer does
// not implement.
namespace Vorn {

/// Switches the layer's node; a layer that is shown draws itself anew for the current level.
class ILayer {
public:
    virtual ~ILayer() = default;
    virtual void Show(bool isShow) = 0;
};

class IInGameLayer : public ILayer {
public:
    virtual void SetLevel() = 0;
    virtual void SetBtnHelperInteractable(bool isInteractable) = 0;
    virtual void SetHintHelperInteractable(bool isInteractable) = 0;
};

class IInGameSetMovesLeft {
public:
    virtual ~IInGameSetMovesLeft() = default;
    virtual void SetMovesLeft(int movesLeft) = 0;
};

/// For levels whose barriers switch on every move. Each helper that cannot be used gives way to a skip button.
class IInGameBarrierV1 {
public:
    virtual ~IInGameBarrierV1() = default;
    virtual void ShowHintBarrier(bool isCanHint) = 0;
    virtual void ShowHelperRemoveBarrier(bool isCanUseHelper) = 0;
};

class IInGameTimeCountdown {
public:
    virtual ~IInGameTimeCountdown() = default;
    /// Stores the seconds; with `tweenCondition` it also starts counting them down.
    virtual void SetTimeCountdown(float timeCountdown, bool tweenCondition) = 0;
};

class IInGameAddTimeCountdown {
public:
    virtual ~IInGameAddTimeCountdown() = default;
    /// Takes effect when the layer next shows.
    virtual void AddCountdownTime(float increaseTime) = 0;
    /// A bonus that a car has earned: it counts at once, and is announced over the car.
    virtual void AddCountdownTime(const Node& carPos, float increaseTime) = 0;
};

class IInGameLivesCollision {
public:
    virtual ~IInGameLivesCollision() = default;
    virtual void SetRemainingLives(int remainingLives, bool isHaveExtraLife) = 0;
};

class ILevelLoseLayer : public ILayer {
public:
    /// Comes before the layer is shown.
    virtual void SetGameOverType(LoseType loseType) = 0;
};

class ILevelLoseResetLoseCount {
public:
    virtual ~ILevelLoseResetLoseCount() = default;
    virtual void ResetLoseCount() = 0;
};

class ILevelWinLayer : public ILayer {};

} // namespace Vorn
