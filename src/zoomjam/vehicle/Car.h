#pragma once

#include "zoomjam/objects/ZoomjamObject.h"

namespace Vorn::Zoomjam {

class CarAnimation;
class CarCollider;
class CarInfo;
class CarParticle;
class CarSkin;
class Obstacle;

/// How one vehicle's heading lies to the axes of the vehicle that it hit. At most one of the flags is set.
struct HitInfo {
    bool isHitAlong;
    bool isHitSide;
    float forceHitAlong;
    float forceHitSide;
};

/// A car, truck or bulldozer. It is parked until the rules start it; it then drives its path whatever stands on it,
/// says once that it has left the view, and hides at the path's end.
class Car : public ZoomjamObject {
public:
    Ref<CarInfo> carInfo;
    Ref<CarSkin> carSkin;
    Ref<CarAnimation> carAnimation;
    Ref<CarParticle> carParticle;
    Ref<CarCollider> carCollider;
    float totalMoveTime = 0;
    /// Cells a second.
    float moveSpeed = 10;
    /// What a bulldozer has picked up on its way.
    std::vector<Ref<Obstacle>> obstacles;

    /// Takes the world points to drive through. `carInfo`'s grid path must be set.
    void Init(std::vector<Vec3> tweenMovePath);

    /// Marks it as moving and takes its hint and its timer box out of play.
    void OnStartMoveCar();
    /// `onExit` runs once: when it leaves the view or, should its road end in sight, at the end of the path.
    void CreateMovementTween(Action onExit);
    /// Whether its nose is beyond the edge of the view.
    bool IsGetOut() const;
    static bool IsBeyondView(Vec3 point);
    /// Leaves it standing where it is.
    void OnStopCarMovement(float hideTrailDelayTime);
    void ResetTransform() override;

    /// Shoves or tips the vehicle that this one drove into.
    void PerformHitReaction(Car& carGetHit);
    HitInfo CalculateHitInfo(const Car& carGetHit) const;

    void SetActiveHint(bool isActive);
    bool IsShowingHint() const;
    void SetActiveTimeBoxCollider(bool isActive);

protected:
    void LateUpdate() override { KeepBodyOnTrack(); }

private:
    /// The node snaps round a corner about its front. This has the body come round behind it, on the road.
    void KeepBodyOnTrack();
    /// The turn about the front that lays the body from its rear on the track to the node.
    Quat TrackSwing() const;
    /// While the node turns, the trigger points the way the body does, so that what counts as touching is what is
    /// drawn. It runs after each tween that moves or turns the node, since the contacts are found before the body is
    /// laid.
    void KeepTriggerOnTrack();
    void HandleWaypointChange(int waypointIndex);
    void UpdateDuringCarMovement(const Action& onExit);
    void FinalizeCarMovement(const Action& onExit);
    void ReportExit(const Action& onExit);
    static void HandleSideHit(Car& carGetHit, float forceHitSide, float maxHitTime, const Sequence& sequenceCarHit);
    static void HandleAlongHit(Car& carGetHit, float forceHitAlong, float maxHitTime, const Sequence& sequenceCarHit);
    void ResetObstacle();

    /// The centre of its rear cell, then the points of the move path that it has passed.
    std::vector<Vec3> m_Track;
    Tween m_Turn;
    Tween m_HitReaction;
    /// Where it last came out of a corner; nothing before the first.
    std::optional<Vec3> m_TurnEnd;
};

} // namespace Vorn::Zoomjam
