/*
 * Opens and closes a popup panel, with or without a scale animation. Show and Hide do nothing when
 * the popup is already in that state, so a repeated call does not pause or resume the timers
 * twice. Their animations share one id per node, which lets either call cancel what the other left
 * running.
 */
#include "ui/screen/BasePopup.h"

#include "core/components/AspectRatioScaler.h"
#include "engine/tween/Tweens.h"

#include <fmt/format.h>

namespace Vorn {

void BasePopup::Show() {
    if (IsShow())
        return;
    // A dismissal still running would otherwise end in OnHideComplete and switch off the panel
    // just reopened.
    Tweens::Kill(TweenID());
    SetShown(true);
    ShowButtonResponseOnClick();
    SetActiveObject(true);
    SetActive(blackPanel, isShowBlackPanel);

    // An animated Hide leaves the scale at 0. It goes back to 1 before the scaler runs and before
    // PopUp reads it as the resting scale.
    mainPanel->GetNode().SetLocalScale(1);
    if (auto* scaler = mainPanel->GetNode().Get<AspectRatioScaler>())
        scaler->UpdateRect();
    if (isHaveAnim)
        PopUp();
    else
        ShowDone();

    Announce(true);
    EventController::Notify(EventList::GamePlay::PAUSE_TIMER);
}

void BasePopup::Hide() {
    if (!IsShow())
        return;
    Tweens::Kill(TweenID());
    SetShown(false);
    if (isHaveAnim)
        Tweens::Scale(mainPanel->GetNode(), 0, dismissDuration)
            .SetEase(easeDismiss)
            .SetId(TweenID())
            .OwnedBy(*this)
            .OnComplete([this] { OnHideComplete(); });
    else
        OnHideComplete();

    Announce(false);
    // Sent as the dismissal starts, so the timers do not wait for the animation.
    EventController::Notify(EventList::GamePlay::RESUME_TIMER);
}

void BasePopup::SetActive(bool isActive) {
    Tweens::Kill(TweenID());
    if (isActive)
        mainPanel->GetNode().SetLocalScale(1);
    ScreenUI::SetActive(isActive);
}

void BasePopup::Awake() {
    if (btnClose)
        btnClose->onClick.Add(*this, &BasePopup::OnHideClick);
}

std::string BasePopup::TweenID() const {
    return fmt::format("Anim{}", GetNode().InstanceId());
}

void BasePopup::PopUp() {
    Node& panel = mainPanel->GetNode();
    const Vec3 restingScale = panel.LocalScale();
    panel.SetLocalScale(0);

    const Sequence sequence = Tweens::NewSequence(*this).SetId(TweenID());
    const Vec3 overshoot = to - Vec3(1);
    // By default the panel grows to 1.25 in 0.2 seconds and settles to its resting scale in
    // another 0.2. When `to` is practically 1 there is nothing to settle from, so one tween takes
    // the whole time.
    if (glm::dot(overshoot, overshoot) >= 1e-10f)
        sequence.Append(Tweens::Scale(panel, to, popUpDuration / 2).SetEase(easePopUp))
            .Append(Tweens::Scale(panel, restingScale, popUpDuration / 2).SetEase(easePopUp));
    else
        sequence.Append(Tweens::Scale(panel, to, popUpDuration).SetEase(easePopUp));
    sequence.OnComplete([this] { ShowDone(); });
}

void BasePopup::SetActiveObject(bool isActive) {
    SetActive(activeObject ? activeObject : mainPanel, isActive);
}

void BasePopup::OnHideComplete() {
    SetActiveObject(false);
    onHideDone();
}

} // namespace Vorn
