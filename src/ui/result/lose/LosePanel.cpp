/*
 * Holds the ways of giving up that lose panels share, and turns a loss into the names used in
 * crash reports. CrashName decides which losses are reported at all.
 */
#include "ui/result/lose/LosePanel.h"

#include "services/ServicesController.h"
#include "services/tracking/TrackingEvents.h"
#include "ui/UIGroup.h"
#include "ui/level/RaceWarning.h"

namespace Vorn {

namespace {

// Null means that the loss is not a crash to report; the three Push methods rely on it to stay
// silent.
const char* CrashName(LoseType loseType) {
    switch (loseType) {
    case LoseType::CarCrash: return "collision";
    case LoseType::CarCrashBarrierV2: return "barrier_timer";
    case LoseType::DontHitPedestrian: return "passers";
    default: return nullptr;
    }
}

} // namespace

// Outside a race, `retry` runs through the interstitial. In a race it is dropped: the warning gets
// its own action, which reports the lost streak and starts a new game with no interstitial, so
// nothing vital may sit in `retry` alone.
void LosePanel::RetryUnlessRacing(Action retry) {
    if (!RaceWarning::IsRacing())
        return LeaveByInterstitial("retry_crash", std::move(retry));
    RaceWarning::Ask([] {
        Services().PushEvent(TrackingEvent::LoseWinStreak("retry"));
        StartNewGame();
    });
}

void LosePanel::GoHome(const std::string& adPosition) {
    LeaveFor(UI().GetScreenHome());
    // Home is already showing, so nothing is left to run after the ad.
    Services().ShowFullAdsBefore(adPosition, {});
}

void LosePanel::Resume() {
    EventController::RaiseEvent(EventList::GamePlay::LEVEL_CONTINUE);
}

bool LosePanel::IsCollision(LoseType loseType) {
    return loseType == LoseType::CarCrash || loseType == LoseType::CarCrashBarrierV2;
}

void LosePanel::PushCrashRetry(LoseType loseType) {
    if (const char* crash = CrashName(loseType))
        Services().PushEvent(TrackingEvent::ClickBtnRetry("retry", crash));
}

void LosePanel::PushCrashContinue(LoseType loseType, bool isGem, bool buySuccess) {
    if (const char* crash = CrashName(loseType))
        Services().PushEvent(TrackingEvent::ClickBtnContinue(crash, isGem ? "gem" : "ads", buySuccess));
}

void LosePanel::PushCrashReward(LoseType loseType, const std::string& suffix) {
    // The name is checked first because a time-up is no collision either and would otherwise go
    // out as "revive". With "_rescue", a barrier crash gives "continue_rescue".
    if (CrashName(loseType))
        Services().PushEvent(TrackingEvent::SRAPosition((IsCollision(loseType) ? "continue" : "revive") + suffix));
}

} // namespace Vorn
