/*
 * Shows the lives left as hearts and opens the extra life popup from the add button.
 */
#include "ui/hud/UIHeartDisplay.h"

#include "ui/UIGroup.h"

namespace Vorn {

void UIHeartDisplay::SetRemainingHearts(int remainingHearts, bool isHaveExtraHeart, bool claimedExtraHeart) {
    const bool canAdd = !isHaveExtraHeart && !claimedExtraHeart;
    SetActive(imgIconAdd, canAdd);
    btnAddHeart->SetInteractable(canAdd);

    // The extra heart has its own image, so it is taken off first: 3 lives with it show both plain
    // hearts, 1 life with it shows neither.
    const int plainHearts = remainingHearts - (isHaveExtraHeart ? 1 : 0);
    SetActive(imgFirstHeart, plainHearts >= 1);
    SetActive(imgSecondHeart, plainHearts >= 2);
    SetActive(imgExtraHeart, isHaveExtraHeart);
}

void UIHeartDisplay::Awake() {
    btnAddHeart->onClick.Add(*this, [] { UI().ShowScreen(UI().GetPopUpExtraLife()); });
}

} // namespace Vorn
