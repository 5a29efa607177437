/*
 * Ties the tutorial popups to the level's timers: showing one sends the pause event and hiding it
 * the resume event. The notice popup adds its picture, title and tracking, and records itself as
 * seen.
 */
#include "ui/tutorial/TutorialPopups.h"

#include "engine/canvas/Text.h"
#include "engine/tween/Tweens.h"
#include "services/ServicesController.h"
#include "services/tracking/TrackingEvents.h"

namespace Vorn {
namespace {

/// By notice.
constexpr std::array tutorialStringID = {"passer", "barrier_v2", "obstacle",    "blind_car",
                                         "train",  "two_lane",   "rescue_mode", "zigzag"};

} // namespace

void TutorialPopup::Awake() {
    SetEvent(btnGotIt, [this] { Hide(); });
}

void TutorialPopup::Show() {
    ScreenUI::Show();
    EventController::Notify(EventList::GamePlay::PAUSE_TIMER);
}

void TutorialPopup::Hide() {
    // Keeps a repeated Hide from sending a second resume event.
    if (IsHide())
        return;
    ScreenUI::Hide();
    EventController::Notify(EventList::GamePlay::RESUME_TIMER);
}

void TutorialPopup::ArmBackdrop(Button& backdrop) {
    SetEvent(&backdrop, [this] { Hide(); });
    backdrop.SetInteractable(false);
    // The delay of an earlier opening must go first: for a popup reopened after 1 s, it would arm
    // the backdrop 0.5 s later instead of 1.5 s.
    Tweens::KillOwnedBy(backdrop);
    Tweens::Delay(backdrop, 1.5f, [&backdrop] { backdrop.SetInteractable(true); });
}

void PopUpTutorialImproveNotice::Show() {
    TutorialPopup::Show();
    for (Node* picture : tutorialObjects)
        SetActiveObjectIfMatch(picture, tutorialObjects.at(static_cast<int>(tutorialElement)));
    txtTitle->SetText(tutorialElement == TutorialImproveNotice::Rescue ? "Rescue Mode" : "New Challenge");
    Track("show");
}

void PopUpTutorialImproveNotice::Hide() {
    // The base method's own check would return only from the base, and the notice would be tracked
    // again.
    if (IsHide())
        return;
    TutorialPopup::Hide();
    // Marked on closing rather than on showing, which is what ShowTutorialImproveNotice tests
    // before it opens the popup.
    PlayerData().tutorialImproveNotice[tutorialElement] = true;
    Track("click_btn_gotit");
}

void PopUpTutorialImproveNotice::Track(const std::string& action) const {
    Services().PushEvent(TrackingEvent::ImproveNotice(action, tutorialStringID.at(static_cast<int>(tutorialElement))));
}

} // namespace Vorn
