#pragma once

#include "ui/screen/BasePopup.h"

namespace Vorn {

/// Introduces the second version of the challenge mode, once, then shrinks away towards its button on the home.
class PopUpHomeChallenge : public BasePopup {
public:
    Ref<Button> btnDarkBG;
    Ref<RectTransform> imgCar, imgCarFirstWheel, imgCarSecondWheel;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    std::string TweenCarMoveID() const { return "TweenCarMoveID" + GetNode().Name(); }
    std::string TweenSlideID() const { return "TweenSlideID" + GetNode().Name(); }
    void OnHaveFocus();
    void OnLostFocus();
    void DriveCarIn();
    void PivotPanelOnItsFoot();

    Vec2 m_CarStartPos{-500, -130};
    Vec2 m_CarEndPos{-50, -130};
    Vec2 m_PopUpStartPos{0, 50};
    Vec2 m_PopUpEndPos{0, -800};
};

} // namespace Vorn
