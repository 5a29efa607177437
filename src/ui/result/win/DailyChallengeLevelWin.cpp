/*
 * Sends the player back to the daily challenge screen after a win, with an interstitial on the
 * plain way and none after the doubled reward, and reports each choice under the daily challenge's
 * own event names.
 */
#include "ui/result/win/DailyChallengeLevelWin.h"

#include "services/ServicesController.h"
#include "services/tracking/TrackingEvents.h"
#include "ui/UIGroup.h"

namespace Vorn {

void DailyChallengeLevelWin::NextBtnFunction() {
    Services().PushEvent(TrackingEvent::ClickBtnInDailyChallenge("nothanks"));
    LeaveByInterstitial("next_dailypuzzle", [this] { GoOn(); });
}

void DailyChallengeLevelWin::GoOn() {
    LeaveFor(UI().GetScreenDailyChallenge());
}

void DailyChallengeLevelWin::PushBonusEvents() {
    Services().PushEvent(TrackingEvent::ClickBtnInDailyChallenge("bonusgold"));
    Services().PushEvent(TrackingEvent::SRAPosition("bonus_gold_dailypuzzle"));
}

} // namespace Vorn
