#pragma once

#include "core/GameBehaviour.h"
#include "engine/canvas/input/Button.h"

namespace Engine {
class Shine;
class Text;
} // namespace Engine

namespace Vorn {

/// Gives a button its enabled or its disabled look.
class UIButtonDisable : public GameBehaviour {
public:
    void SetButtonState(bool isEnable);

    Ref<Button> btn;
    /// Shown while disabled, unless the button is darkened instead.
    Ref<Node> imgDisable;
    Ref<Text> txt;
    /// May be empty.
    Ref<Shine> uiShiny;
    bool interactableWhileDisable = false;
    /// Darken the button's target graphic.
    bool changeColorWhileDisable = false;
    /// Turn `txt` red.
    bool changeTextColorWhileDisable = false;
};

} // namespace Vorn
