#include "modes/unpuzzle/objects/UnpuzzleObject.h"

#include "engine/tween/Tweens.h"
#include "modes/unpuzzle/UnpuzzleGroup.h"

namespace Vorn::Unpuzzle {

void UnpuzzleObject::KillTweens() const {
    for (const std::string& id :
         {TweenMoveID(), TweenMoveBackID(), TweenGetHitID(), TweenRotateID(), TweenRemoveID(), TweenBlinkID()})
        Tweens::Kill(id);
}

bool UnpuzzleObject::IsOnCell() const {
    return GetUnpuzzleLevel().GetObjectAt(gridPos) == this;
}

void UnpuzzleObject::Shake() {
    // A shake ends on the place where it began, so it must not overlap a turn or another shake.
    if (isMoving || isMovingBack || isRotating)
        return;
    Tweens::Kill(TweenGetHitID());
    Tweens::ShakePosition(GetNode(), 0.4f, {.strength = {0.1f, 0.1f, 0}}).SetId(TweenGetHitID());
}

const UnpuzzleLevel::ObjectMap& UnpuzzleObject::DictObjects() {
    return GetUnpuzzleLevel().dictObjects;
}

const UnpuzzleLevel::ObjectMap& UnpuzzleObject::DictEmptyRoads() {
    return GetUnpuzzleLevel().dictEmptyRoads;
}

} // namespace Vorn::Unpuzzle
