/*
 * Declares a component that shows one of two tutorial containers and moves the matching hand at a
 * scene position.
 */
#pragma once

#include "core/GameBehaviour.h"

#include <string>

namespace Engine {
class Camera;
class Canvas;
class RectTransform;
} // namespace Engine

namespace Vorn {

/// The hand that points at what to tap.
class UITutorial : public GameBehaviour {
public:
    Ref<RectTransform> tutorialNormalMode;
    Ref<RectTransform> tutorialEscapeMode;
    Ref<RectTransform> tutorialHand;
    Ref<RectTransform> tutorialHandUnpuzzle;

    // Starting and killing the tween both build this id afresh, so the node's name must not change
    // in between. Nodes of the same name share one id.
    std::string TweenHandTutorialID() const { return "TweenHandTutorialID" + GetNode().Name(); }

    void ShowTutorialNormalMode(const Canvas& canvas, const Camera& camera, Vec3 worldPosition);
    void ShowTutorialEscapeMode(const Canvas& canvas, const Camera& camera, Vec3 worldPosition);
    void HideTutorial();

private:
    void OnDisable() override;
    void ShowTutorial(Node& container, RectTransform& hand, const Canvas& canvas, const Camera& camera,
                      Vec3 worldPosition);
};

} // namespace Vorn
