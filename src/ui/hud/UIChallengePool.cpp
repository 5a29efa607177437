/*
 * Announces bonus time with copies from two pools that Awake fills, one copy shown where it stands
 * and one moved over the car that earned the bonus. Disabling the pool switches all copies off.
 */
#include "ui/hud/UIChallengePool.h"

#include "engine/canvas/Canvas.h"
#include "engine/render/Camera.h"
#include "ui/UIGroup.h"
#include "ui/widgets/Utilities.h"
#include "zoomjam/ZoomjamGroup.h"

#include <algorithm>

namespace Vorn {

void UIChallengePool::ActiveParticleBonusTime(const Node& carPos) {
    // A car can earn its bonus after the level has ended, when there is no HUD to show it on.
    if (!IsRunning())
        return;
    SetActive(&TakeOldest(fadeEffectsTopPool), true);

    RectTransform& overCar = TakeOldest(fadeEffectsMidPool);
    // Placed while still off, because a fade effect may read its anchored position as it is
    // enabled.
    overCar.SetAnchoredPosition(
        Utilities::ConvertWorldToRectTransform(*UI().canvas, *GetZoomjam().mainCamera, carPos.Position()));
    SetActive(&overCar, true);
}

void UIChallengePool::Awake() {
    for (int i = 0; i < PRE_COUNT; ++i) {
        fadeEffectsTopPool.push_back(fadeEffectTop.InstantiateInactive(*fadeEffectTopParent));
        fadeEffectsMidPool.push_back(fadeEffectMid.InstantiateInactive(*fadeEffectMidParent));
    }
}

void UIChallengePool::OnDisable() {
    for (const Copies* copies : {&fadeEffectsTopPool, &fadeEffectsMidPool})
        for (RectTransform* copy : *copies)
            SetActive(copy, false);
}

RectTransform& UIChallengePool::TakeOldest(Copies& copies) {
    // The front copy moves to the back: 1 2 3 4 5 becomes 2 3 4 5 1, and copy 1 is taken. The pool
    // must not be empty.
    std::ranges::rotate(copies, copies.begin() + 1);
    SetActive(copies.back(), false);
    return *copies.back();
}

} // namespace Vorn
