/*
 * Shows the challenge popup, drives a car into it, and slides the panel away when the focus is
 * lost. Gaining the focus resets the backdrop, the panel and the car, so the popup can return
 * after another one. The car's drive and the shake that follows share one id, and the slide has
 * its own, so each can be stopped by itself.
 */
#include "meta/home/PopUpHomeChallenge.h"

#include "engine/canvas/CanvasTweens.h"
#include "meta/home/ScreenHomeSaga.h"
#include "ui/UIGroup.h"

namespace Vorn {

namespace {

constexpr float READING_SECONDS = 1.5f;
constexpr float DRIVE_SECONDS = 1;

} // namespace

void PopUpHomeChallenge::Awake() {
    BasePopup::Awake();
    btnDarkBG->onClick.Add(*this, &BasePopup::OnHideClick);
    onHaveFocus.Add(*this, [this](bool) { OnHaveFocus(); });
    onLostFocus.Add(*this, [this](bool) { OnLostFocus(); });
    onShowDone.Add(*this, &PopUpHomeChallenge::PivotPanelOnItsFoot);
    onHideDone.Add(*this, [] { SetActive(UI().GetScreenHomeSaga()->btnChallengeV2, true); });
}

void PopUpHomeChallenge::OnDisable() {
    // The shake loops forever and would outlast the popup.
    Tweens::Kill(TweenCarMoveID());
}

void PopUpHomeChallenge::OnHaveFocus() {
    // The backdrop is the only way out, so it comes back if another popup had the focus in between.
    Tweens::Kill(TweenSlideID());
    SetActive(blackPanel, true);
    btnDarkBG->SetInteractable(false);
    Tweens::Delay(*this, READING_SECONDS, [this] { btnDarkBG->SetInteractable(true); });
    // PivotPanelOnItsFoot moved the pivot after the last show. The start position is meant for a
    // centred pivot, and with the other one the panel would stand half its height too high.
    mainPanel->SetPivot({0.5f, 0.5f});
    mainPanel->SetAnchoredPosition(m_PopUpStartPos);
    DriveCarIn();
}

void PopUpHomeChallenge::OnLostFocus() {
    PlayerData().isChallengeUnlockV2Shown = true;
    // The panel slides out under an id, so that OnHaveFocus can stop it if the focus returns
    // within the half second.
    SetActive(blackPanel, false);
    Tweens::AnchoredMove(*mainPanel, m_PopUpEndPos, 0.5f).SetId(TweenSlideID());
}

void PopUpHomeChallenge::DriveCarIn() {
    Tweens::Kill(TweenCarMoveID());
    imgCar->SetAnchoredPosition(m_CarStartPos);
    const Sequence drive = Tweens::NewSequence(*this).SetId(TweenCarMoveID());
    drive.Append(Tweens::AnchoredMove(*imgCar, m_CarEndPos, DRIVE_SECONDS).SetEase(Ease::Linear));
    // One full turn in the time of the drive. Beyond360 is needed because -360 degrees is the same
    // orientation as 0, and the shortest way there is no turn at all.
    for (RectTransform* wheel : {imgCarFirstWheel, imgCarSecondWheel})
        drive.Join(Tweens::LocalRotate(wheel->GetNode(), {0, 0, -360}, DRIVE_SECONDS, RotateMode::Beyond360)
                       .SetEase(Ease::Linear));
    // Waits for the drive to end, since both move the car.
    drive.OnComplete([this] {
        Tweens::ShakePosition(imgCar->GetNode(), 0.5f, {.strength = {0.25f, 1, 0}})
            .SetEase(Ease::InOutSine)
            .SetLoops(Tween::FOREVER)
            .SetId(TweenCarMoveID());
    });
}

void PopUpHomeChallenge::PivotPanelOnItsFoot() {
    constexpr Vec2 FOOT{0.5f, 0};
    // A new pivot alone would shift the panel on screen, so its position moves along. For a panel
    // 800 high with a centred pivot the shift is (0, -400), and the panel stays where it was.
    const Vec2 shift = mainPanel->Size() * (FOOT - mainPanel->Pivot());
    const Vec2 place = mainPanel->AnchoredPosition();
    mainPanel->SetPivot(FOOT);
    mainPanel->SetAnchoredPosition(place + shift);
}

} // namespace Vorn
