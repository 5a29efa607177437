/*
 * Gives board objects their tween ids, their questions about cells, their facing and the way back
 * to their cell. CacheVariables must run once the node has its final name and the body its built
 * pose, since the ids and every later body pose derive from them.
 */
#include "zoomjam/objects/ZoomjamObject.h"

#include "engine/tween/Tweens.h"
#include "zoomjam/ZoomjamGroup.h"
#include "zoomjam/board/ZoomjamLevel.h"
#include "zoomjam/grid/GridGeometry.h"

namespace Vorn::Zoomjam {

void ZoomjamObject::CacheVariables() {
    // Objects need different names, as two with the same name would share tween ids.
    const std::string& name = GetNode().Name();
    m_TweenMoveID = name + "Move";
    m_TweenRotateID = name + "Rotate";
    m_TweenGetHitID = name + "GetHit";
    m_TweenRemoveID = name + "Remove";
    m_BodyPosition = Body().LocalPosition();
    m_BodyRotation = Body().LocalRotation();
}

void ZoomjamObject::KillAllTween() {
    for (const std::string* id : {&m_TweenMoveID, &m_TweenRotateID, &m_TweenGetHitID, &m_TweenRemoveID})
        Tweens::Kill(*id);
}

void ZoomjamObject::SetGridOverlap(int objectSize) {
    // With a facing of (1, 0), size 3 and `gridPos` (5, 2), this covers (5, 2), (4, 2) and (3, 2).
    listGridOverlap = GetRun(gridPos, -GetVectorObjectDirection(objDirection), objectSize);
}

bool ZoomjamObject::IsOverlapPath(const Cells& otherPath) const {
    return Zoomjam::IsOverlapPath(listGridOverlap, otherPath);
}

Cells ZoomjamObject::GetAdjacentGrids(int maxDistanceCheck) const {
    return Zoomjam::GetAdjacentGrids(listGridOverlap, maxDistanceCheck);
}

Cells ZoomjamObject::GetStraightLinePoints() const {
    return Zoomjam::GetStraightLinePoints(gridPos, endGridPos);
}

void ZoomjamObject::SetObjectDirection(std::string_view objDir) {
    SetObjectDirection(Vec3(GetVectorObjectDirection(objDir), 0));
}

void ZoomjamObject::SetObjectDirection(Vec3 direction) {
    GetNode().SetLocalRotation(GetObjectRotation(direction));
}

Tween ZoomjamObject::TurnOntoLeg(const std::vector<Vec3>& movePath, int waypointIndex, float speed) {
    // Index 0 gives the direction from point 1 to point 2, so the path must have two more points
    // after the index.
    const Vec3 direction = Normalized(movePath.at(waypointIndex + 2) - movePath.at(waypointIndex + 1));
    return Tweens::LocalRotate(GetNode(), GetObjectRotation(direction), 1 / speed)
        .SetEase(Ease::Linear)
        .SetId(m_TweenRotateID);
}

void ZoomjamObject::SwingBody(Quat swing) {
    // Starts from the cached pose, not the present one, so repeated swings do not add up.
    Body().SetLocalPosition(swing * m_BodyPosition);
    Body().SetLocalRotation(swing * m_BodyRotation);
}

// Kills no tween; one that is still running would carry the node off again.
void ZoomjamObject::ReturnToCell() {
    GetNode().SetPosition(GetZoomjamLevel().GetWorldPosFromGridPos(gridPos));
    SetObjectDirection(objDirection);
    // Facing up is no rotation at all, which leaves the built pose.
    SwingBody(GetObjectRotation(Axis::UP));
    isMoving = isGetOut = isWaitPassBarrier = false;
}

} // namespace Vorn::Zoomjam
