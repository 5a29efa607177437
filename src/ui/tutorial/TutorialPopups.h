#pragma once

#include "ui/screen/ScreenUI.h"

#include <string>

namespace Engine {
class Text;
}

namespace Vorn {

/// Explains something over the level, whose timers stand still until the player has got it.
class TutorialPopup : public ScreenUI {
public:
    Ref<Button> btnGotIt;

    void Show() override;
    void Hide() override;

protected:
    void Awake() override;

    /// A tap beside the panel closes it too, but not one that was meant for the board.
    void ArmBackdrop(Button& backdrop);
};

class PopUpTutorialObstacle : public TutorialPopup {
public:
    Ref<Button> darkBG;

private:
    void OnEnable() override { ArmBackdrop(*darkBG); }
};

class PopUpTutorialBarrier : public TutorialPopup {
public:
    Ref<Button> btnBG;

private:
    void OnEnable() override { ArmBackdrop(*btnBG); }
};

/// Announces a mechanic, and notes in the profile that the player has seen it.
class PopUpTutorialImproveNotice : public TutorialPopup {
public:
    Ref<Text> txtTitle;
    /// Set before Show.
    TutorialImproveNotice tutorialElement = TutorialImproveNotice::Pedestrian;
    /// By notice.
    std::vector<Ref<Node>> tutorialObjects;

    void Show() override;
    void Hide() override;

private:
    void Track(const std::string& action) const;
};

} // namespace Vorn
