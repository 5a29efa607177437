#pragma once

#include "core/GameBehaviour.h"
#include "engine/tween/Tween.h"
#include "zoomjam/grid/Cell.h"

namespace Vorn::Zoomjam {

/// Anything that moves or blocks on the road board. Its node stands on the centre of its own cell with its up axis
/// along its facing, and its first child is its body.
class ZoomjamObject : public GameBehaviour {
public:
    std::string cellData;
    /// "L", "R", "U" or "D".
    std::string objDirection;
    /// The first piece of its cell's code.
    std::string objectType;
    bool isMoving = false;
    /// It has left play: driven off, lifted away or pushed off.
    bool isGetOut = false;
    /// The barriers switch when this vehicle has passed one.
    bool isWaitPassBarrier = false;
    /// A vehicle's front, or where a walk, a run or a span starts.
    Cell gridPos{};
    Cell endGridPos{};
    Vec3 startPos{0};
    Vec3 endPos{0};
    Cells listGridOverlap;

    /// Fixes the tween ids from the node's present name, and the body's present pose as the one that a reset restores.
    void CacheVariables();

    const std::string& TweenMoveID() const { return m_TweenMoveID; }
    const std::string& TweenRotateID() const { return m_TweenRotateID; }
    const std::string& TweenGetHitID() const { return m_TweenGetHitID; }
    const std::string& TweenRemoveID() const { return m_TweenRemoveID; }
    void KillAllTween();

    bool IsObstacle() const { return objectType == "O"; }
    bool IsBulldozer() const { return objectType == "B"; }
    bool IsBarrier() const { return objectType == "BR" || objectType == "TL"; }
    bool IsPedestrian() const { return objectType == "P"; }
    bool IsTrain() const { return objectType == "TR"; }

    /// Covers that many cells, from `gridPos` backwards.
    virtual void SetGridOverlap(int objectSize);
    /// Puts it back into play when a level is continued.
    virtual void ResetTransform() {}

    bool IsOverlapPath(const Cells& otherPath) const;
    Cells GetAdjacentGrids(int maxDistanceCheck) const;
    Cells GetStraightLinePoints() const;

    void SetObjectDirection(std::string_view objDir);
    void SetObjectDirection(Vec3 direction);
    static Quat GetObjectRotation(Vec3 direction) { return LookRotation(Axis::FORWARD, direction); }

protected:
    Node& Body() const { return GetNode().Child(0); }
    /// Turns, in the time that one cell takes, to the leg after the corner that starts at this point of a move path.
    Tween TurnOntoLeg(const std::vector<Vec3>& movePath, int waypointIndex, float speed);
    /// Turns the body about the node, from its pose as it was built.
    void SwingBody(Quat swing);
    /// Back on its own cell, at rest and in play, with its body as it was built.
    void ReturnToCell();

private:
    std::string m_TweenMoveID;
    std::string m_TweenRotateID;
    std::string m_TweenGetHitID;
    std::string m_TweenRemoveID;
    Vec3 m_BodyPosition{0};
    Quat m_BodyRotation;
};

} // namespace Vorn::Zoomjam
