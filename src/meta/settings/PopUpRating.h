#pragma once

#include "ui/screen/BasePopup.h"

namespace Vorn {

/// Asks whether the player likes the game, and passes one who does on to the store's review prompt.
class PopUpRating : public BasePopup {
public:
    Ref<Button> loveItButton, noThanksButton;

    void OnHideClick() override { Answer("close"); }

protected:
    void Awake() override;

private:
    void OnLoveIt();
    void Answer(const std::string& buttonName);
};

} // namespace Vorn
