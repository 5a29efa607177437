#include "ui/widgets/UIBuyGemPopUp.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/platform/Screen.h"

namespace Vorn {

void UIBuyGemPopUp::OnDisplay() {
    m_IsShow = false;
    animObjRect->SetAnchoredPosition(hidePos);
    SetActive(false);
}

void UIBuyGemPopUp::Show() {
    if (std::exchange(m_IsShow, true))
        return;
    SetActive(true);
    const bool isFromRight = showAnimationType == ShowAnimationType::SlideRightToLeft;
    animObjRect->SetAnchoredPosition(isFromRight ? showPos + Vec2(Screen::Size().x + animObjRect->Size().x, 0)
                                                 : hidePos);
    const Tween slide = Tweens::AnchoredMove(*animObjRect, showPos, animDuration);
    if (isFromRight)
        slide.SetEase(Ease::OutSine);
}

void UIBuyGemPopUp::Hide() {
    if (!std::exchange(m_IsShow, false))
        return;
    Tweens::AnchoredMove(*animObjRect, hidePos, animDuration).OwnedBy(*this).OnComplete([this] {
        SetActive(m_IsShow);
    });
}

} // namespace Vorn
