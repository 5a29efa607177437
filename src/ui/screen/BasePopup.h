#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/tween/Ease.h"
#include "ui/screen/ScreenUI.h"

namespace Vorn {

/// A screen that is a panel popping up over a dark backdrop. The level's timers stand still while it shows.
class BasePopup : public ScreenUI {
public:
    float popUpDuration = 0.4f;
    /// The scale that the panel overshoots to.
    Vec3 to{1.25f};
    Ease easePopUp = Ease::OutQuad;
    float dismissDuration = 0.3f;
    Ease easeDismiss = Ease::InSine;
    bool isHaveAnim = true;
    bool isShowBlackPanel = true;

    /// What Show and the end of Hide switch; the main panel when it is empty.
    Ref<RectTransform> activeObject;
    Ref<RectTransform> mainPanel;
    Ref<Node> blackPanel;
    /// May be empty.
    Ref<Button> btnClose;

    void Show() override;
    void Hide() override;
    void SetActive(bool isActive) override;
    using ScreenUI::SetActive;

    /// What the close button does.
    virtual void OnHideClick() { Hide(); }

protected:
    /// An override calls this one first.
    void Awake() override;

private:
    std::string TweenID() const;
    void PopUp();
    void SetActiveObject(bool isActive);
    void OnHideComplete();
};

} // namespace Vorn
