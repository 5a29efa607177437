#include "ui/widgets/UIBuyGemPopUp.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/input/TapGuard.h"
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
    // It opens at a tap on a button that it then covers, and the second tap of a double one must not open an ad.
    TapGuard& guard = GetNode().GetOrAdd<TapGuard>();
    guard.BeginShow();
    const Tween slide =
        Tweens::AnchoredMove(*animObjRect, showPos, animDuration).OwnedBy(guard).OnKill([&guard] { guard.EndShow(); });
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
