/*
 * Points an animated hand at a place in the scene, using one of two containers that each have
 * their own hand. Both public show methods hand their pair to ShowTutorial, which switches the
 * nodes on before it places and moves the hand.
 */
#include "ui/tutorial/UITutorial.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/RectTransform.h"
#include "ui/widgets/Utilities.h"

namespace Vorn {

void UITutorial::ShowTutorialNormalMode(const Canvas& canvas, const Camera& camera, Vec3 worldPosition) {
    ShowTutorial(tutorialNormalMode->GetNode(), *tutorialHand, canvas, camera, worldPosition);
}

void UITutorial::ShowTutorialEscapeMode(const Canvas& canvas, const Camera& camera, Vec3 worldPosition) {
    ShowTutorial(tutorialEscapeMode->GetNode(), *tutorialHandUnpuzzle, canvas, camera, worldPosition);
}

void UITutorial::HideTutorial() {
    SetActive(false);
    SetActive(tutorialNormalMode, false);
    SetActive(tutorialEscapeMode, false);
}

void UITutorial::OnDisable() {
    // The hand's tween loops forever, so it ends only by being killed under the id that
    // ShowTutorial gave it.
    Tweens::Kill(TweenHandTutorialID());
}

void UITutorial::ShowTutorial(Node& container, RectTransform& hand, const Canvas& canvas, const Camera& camera,
                              Vec3 worldPosition) {
    SetActive(true);
    container.SetActive(true);
    const Vec2 point = Utilities::ConvertWorldToRectTransform(canvas, camera, worldPosition);
    hand.SetAnchoredPosition(point);
    // Yoyo swings the hand between the point and 30 units right and below.
    Tweens::AnchoredMove(hand, point + Vec2(30, -30), 0.5f)
        .SetEase(Ease::InOutQuad)
        .SetLoops(Tween::FOREVER, LoopType::Yoyo)
        .SetId(TweenHandTutorialID());
}

} // namespace Vorn
