/*
 * Both buttons end in Answer, which hides the popup and reports the choice; the love button first
 * marks the player as rated and asks for the store's review.
 */
#include "meta/settings/PopUpRating.h"

#include "services/ServicesController.h"
#include "services/tracking/TrackingEvents.h"

namespace Vorn {

void PopUpRating::Awake() {
    BasePopup::Awake();
    loveItButton->onClick.Add(*this, &PopUpRating::OnLoveIt);
    noThanksButton->onClick.Add(*this, [this] { Answer("nothanks"); });
}

void PopUpRating::OnLoveIt() {
    PlayerData().alreadyRated = true;
    Services().RateUs();
    Answer("loveit");
}

void PopUpRating::Answer(const std::string& buttonName) {
    Hide();
    Services().PushEvent(TrackingEvent::PopUpRating(buttonName));
}

} // namespace Vorn
