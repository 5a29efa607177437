#pragma once

#include "core/GameBehaviour.h"
#include "engine/canvas/RectTransform.h"

namespace Vorn {

/// The panel that slides into a popup when the player is short of gems.
class UIBuyGemPopUp : public GameBehaviour {
public:
    enum class ShowAnimationType { CustomSlide, SlideRightToLeft };

    /// Puts it away at once. Its holder calls this whenever it shows.
    void OnDisplay();
    void Show();
    void Hide();

    bool IsShow() const { return m_IsShow; }
    bool IsHide() const { return !m_IsShow; }

    ShowAnimationType showAnimationType = ShowAnimationType::CustomSlide;
    Ref<RectTransform> animObjRect;
    Vec2 hidePos{0};
    Vec2 showPos{0};
    float animDuration = 0.4f;

private:
    bool m_IsShow = false;
};

} // namespace Vorn
