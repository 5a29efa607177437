/*
 * Offers to hold the trains back after a train crash, through a plain ad button or the gem offer.
 * SetGameOverType works out the seconds and keeps them until Continue hands them over, so it has
 * to run before either payment.
 */
#include "ui/result/lose/LoseTypeTrainCrash.h"

#include "services/ServicesController.h"
#include "services/tracking/TrackingEvents.h"
#include "ui/level/ScreenLevelLose.h"
#include "zoomjam/rules/CarsController.h"

#include <fmt/format.h>

namespace Vorn {

namespace {

constexpr int SECONDS_PER_CRASH = 20;

} // namespace

void LoseTypeTrainCrash::SetGameOverType(LoseType, int loseCount) {
    // Grows by 20 for each crash: the first gives 20 seconds, the third 60.
    m_BonusTime = SECONDS_PER_CRASH * loseCount;
    const bool hasGemShop = GetGame().hasGemShop;
    ShowContinueType(hasGemShop ? objContinueGem : objContinueAds);
    (hasGemShop ? txtBonusTimeGem : txtBonusTimeAds)->SetText(fmt::format("+{}s", m_BonusTime));
    // The plain ad offer uses neither the buy-gems panel nor the daily limit.
    if (hasGemShop)
        PrepareOffer();
}

void LoseTypeTrainCrash::Awake() {
    GemOffer::Awake();
    // A second button for the ad path that GemOffer::Awake has wired to its own.
    OnPayingClick(*btnContinue, [this] { ContinueAds(); });
    OnClick(*btnRetry, [this] { OnCarCrashRetry(); });
}

void LoseTypeTrainCrash::ShowContinueType(const Node* offer) {
    for (Node* candidate : {objContinueAds, objContinueGem})
        SetActiveObjectIfMatch(candidate, offer);
}

void LoseTypeTrainCrash::Continue() {
    // Set before the screen resumes play, so the trains are already held when the level runs
    // again.
    Zoomjam::CarsController::SetContinueTrain(static_cast<float>(m_BonusTime));
    ScreenLevelLose::Continue();
}

void LoseTypeTrainCrash::ContinueRewardEvent() {
    Services().PushEvent(TrackingEvent::ClickBtnContinue("train", "ads", true));
    Services().PushEvent(TrackingEvent::SRAPosition("continue"));
}

void LoseTypeTrainCrash::ContinueEvent(bool isGem, bool buySuccess) {
    // An ad has been reported with its reward.
    if (isGem)
        Services().PushEvent(TrackingEvent::ClickBtnContinue("train", "gem", buySuccess));
}

void LoseTypeTrainCrash::OnCarCrashRetry() {
    // Only the press and the race check are needed here, as PushCrashRetry has no name for a train
    // crash and would send nothing.
    ScreenLevelLose::ClickBtnRetry();
    RetryUnlessRacing(StartNewGame);
}

} // namespace Vorn
