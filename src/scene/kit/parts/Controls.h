#pragma once

#include "engine/canvas/input/Button.h"
#include "engine/canvas/input/Toggle.h"
#include "scene/kit/Style.h"

#include <optional>

namespace Engine {
class Image;
}

namespace Vorn::Kit {

/// How the control on its node answers a finger. It moves only the face, which leaves the control's own scale to the
/// screens' tweens and keeps the tap target still.
class ControlLook : public Component {
public:
    ControlLook(Selectable& control, Node& face);

    void Announce() const;

    Click click = Click::Other;
    /// Shown while the control is not interactable; without one, the face fades.
    Ref<Node> greyFace;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void ShowInteractable(bool isInteractable) const;

    Ref<Node> m_Face;
    bool m_IsPressed = false;
    /// How far the face is pushed in, on a spring.
    float m_Depth = 0;
    float m_Speed = 0;
};

/// The click is no listener, so that a screen which replaces a button's listeners does not silence it.
class ClickingButton : public Button {
private:
    void OnPointerClick() override;
};

/// A switch whose knob slides over.
class SlidingToggle : public Toggle {
public:
    Ref<Image> onTrack;
    Ref<Node> knob;

protected:
    void OnEnable() override { m_Position.reset(); }
    void LateUpdate() override;

private:
    void OnPointerClick() override;

    /// From 0 for off to 1 for on; empty until it has been shown, so that it appears at rest.
    std::optional<float> m_Position;
};

} // namespace Vorn::Kit
