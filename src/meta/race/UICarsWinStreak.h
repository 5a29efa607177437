#pragma once

#include "core/GameBehaviour.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/Sprite.h"

namespace Vorn {

class UICarWinStreak;

/// The player's car and the racers around it, who move up the track as one pack.
class UICarsWinStreak : public GameBehaviour {
public:
    /// Where the pack waits before the first win, from the middle of the track of a race of that length.
    static Vec2 StartOf(int winsNeeded);

    /// Lines the pack up for a new race.
    void Init();
    /// Puts the pack at the player's wins, or drives it there from the checkpoint before.
    void OnShow(bool isShowAnim);
    /// Rolls the pack up to the start.
    void EnterRaceFirstTime();
    /// The player's car skids off the road and blows up.
    void AnimCarLose(Action onComplete);
    void SetActiveSmoke(bool isActive);

    Ref<RectTransform> holder;
    Ref<UICarWinStreak> playerCar;
    std::vector<Ref<UICarWinStreak>> botCars;
    std::vector<Sprite> spritePool;

private:
    /// The same race always has the same racers, and none of them is from the set of the player's own car.
    void InitBotCarsSprite();
    Vec2 PlaceAt(int wins) const;
    void DriveTo(int wins, float delay, float seconds);

    Vec2 m_StartPos{0};
};

} // namespace Vorn
