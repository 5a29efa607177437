/*
 * Applies one enabled flag to a button's input, graphic or overlay, text colour and shine.
 */
#include "ui/widgets/UIButtonDisable.h"

#include "engine/canvas/Shine.h"
#include "engine/canvas/Text.h"

namespace Vorn {
namespace {

constexpr Color DARKENED{0.5f, 0.5f, 0.5f, 1};
constexpr Color RED{1, 0, 0, 1};

} // namespace

void UIButtonDisable::SetButtonState(bool isEnable) {
    // Input and look are separate: with interactableWhileDisable the button looks disabled but
    // still takes taps.
    btn->SetInteractable(isEnable || interactableWhileDisable);
    if (changeColorWhileDisable)
        btn->targetGraphic->SetColor(isEnable ? Color::WHITE : DARKENED);
    else
        SetActive(imgDisable, !isEnable);
    if (changeTextColorWhileDisable)
        txt->SetColor(isEnable ? Color::WHITE : RED);
    if (uiShiny)
        uiShiny->SetEnabled(isEnable);
}

} // namespace Vorn
