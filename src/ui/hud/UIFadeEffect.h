#pragma once

#include "core/GameBehaviour.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"

namespace Vorn {

/// Each time its node is switched on, it drifts and fades for a second and then goes.
class UIFadeEffect : public GameBehaviour {
public:
    Ref<CanvasGroup> fadeGraphic;
    Ref<RectTransform> graphicRectTransform;
    Vec2 offsetStartPos{0}, offsetEndPos{0};
    bool deActiveOnAwake = false;
    bool destroyOnComplete = false;
    /// The offsets are anchored positions themselves, rather than added to the present one.
    bool isStartFromOffset = false;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    std::string FadeEffectID() const;
};

} // namespace Vorn
