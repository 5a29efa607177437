#pragma once

#include "core/GameBehaviour.h"
#include "modes/unpuzzle/UnpuzzleLevel.h"

namespace Vorn::Unpuzzle {

/// Whatever stands on a cell of the Escape board: road, a parking block, a rotator or a car.
class UnpuzzleObject : public GameBehaviour {
public:
    ObjectType objectType = ObjectType::Empty;
    /// A car that is under way keeps the cell that it started from.
    GridPos gridPos{0};
    /// Of the cell that it was built on.
    int index = 0;
    /// Driving straight, or along the road round the car park.
    bool isMoving = false;
    bool isMovingBack = false;
    /// On that road, and still in view.
    bool isMovingOut = false;
    bool isRotating = false;

    /// Derives the tween ids from the node's name; until then they are empty.
    void CacheVariables() { m_Name = GetNode().Name(); }
    std::string TweenMoveID() const { return TweenId("Move"); }
    std::string TweenMoveBackID() const { return TweenId("MoveBack"); }
    std::string TweenRotateID() const { return TweenId("Rotate"); }
    std::string TweenGetHitID() const { return TweenId("GetHit"); }
    std::string TweenRemoveID() const { return TweenId("Remove"); }
    std::string TweenBlinkID() const { return TweenId("Blink"); }
    void KillTweens() const;

    /// Whether the object map holds it. A car is off its cell from a tap until it has hit something, and once it is
    /// out.
    bool IsOnCell() const;

    /// Shows that a car has hit it, unless it is in motion itself.
    void Shake();
    /// Shows that it is in the way. Only a car has anything to show.
    virtual void Blink() {}

    static const UnpuzzleLevel::ObjectMap& DictObjects();
    static const UnpuzzleLevel::ObjectMap& DictEmptyRoads();

private:
    std::string TweenId(const char* motion) const { return m_Name.empty() ? m_Name : m_Name + motion; }

    std::string m_Name;
};

} // namespace Vorn::Unpuzzle
