// The hub's ad policy: when an ad is shown, what its caller is told and what is counted.

#include "services/ServicesController.h"

#include "engine/canvas/Canvas.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Time.h"
#include "services/ServiceModules.h"
#include "services/ads/placements/BannerAdsUI.h"
#include "services/tracking/AdEvents.h"
#include "ui/toast/ToastGroup.h"

namespace Vorn {
namespace {

constexpr double PRELOAD_SECONDS = 3;
/// The number of shown ads is reported up to here.
constexpr int MAX_REPORTED_COUNT = 99;
// Reward counts 5, 10 and so on up to 95 push "reward_5" to "reward_95"; 100 is beyond the
// reported range.
constexpr int REWARDS_PER_REPORT = 5;

bool IsReported(int count) {
    return count > 0 && count <= MAX_REPORTED_COUNT;
}

} // namespace

// closeCallback is the rewarded outcome, and it runs at once, without an ad, in the editor or when
// rewarded ads are switched off. When no ad is ready the player gets a toast and neither callback
// runs.
void ServicesController::ShowRewardAds(Action closeCallback, Action skipCallback, bool isResetInterCD) {
    if (Device::IsEditor() || config->IsNoAds || Modules().serviceData->isNoAdsReward)
        return Invoke(closeCallback);
    if (!IsRewardLoaded()) {
        Pool::Get<ToastGroup>().Notify()->ShowAdsNotReady();
        return;
    }

    Log::Info("Show reward ads");
    if (!Ads()->IsLoaded(AdsEnum::REWARD)) {
        if (Modules().serviceData->isInterFallbackForReward)
            return ShowFullAds(nullptr, closeCallback, skipCallback);
        return Invoke(skipCallback);
    }
    // The callbacks are captured by value because the answer may come after this method has
    // returned.
    ShowFullScreen(AdsEnum::REWARD, [=, this](const AdsEventArgs& result) {
        if (result.isSuccess) {
            // Any successful show counts and can restart the interstitial cooldown, even one
            // marked as skipped; the reward below also needs isSkip to be false.
            if (isResetInterCD)
                ResetTimeShowFullAds();
            CountRewardAd();
        }
        Invoke(result.isSuccess && !result.isSkip ? closeCallback : skipCallback);
    });
}

// Ads() can be null, so it is tested before use.
bool ServicesController::IsRewardLoaded() {
    return Ads() && Ads()->IsLoaded(AdsEnum::REWARD);
}

void ServicesController::ShowFullAds(Action closeCallback, Action canShowCallback, Action cantShowCallback,
                                     const std::string& position) {
    // With interstitials off, only closeCallback runs; neither canShowCallback nor
    // cantShowCallback is told anything.
    if (IsInterstitialOff()) {
        Log::Info("show full ads");
        return Invoke(closeCallback);
    }
    ShowFullScreen(AdsEnum::INTERSTITIAL, [=, this](const AdsEventArgs& result) {
        if (result.isSuccess)
            CountFullAd(position);
        // The outcome callback runs before closeCallback, which follows success and failure alike.
        // Callers can therefore put their navigation in closeCallback.
        Invoke(result.isSuccess ? canShowCallback : cantShowCallback);
        Invoke(closeCallback);
    });
}

void ServicesController::ShowFullAds(const std::string& position, Action closeCallback) {
    ShowFullAds(std::move(closeCallback), nullptr, nullptr, position);
}

bool ServicesController::ShowFullAdsWithTime(float timeCondition, Action closeCallback, Action canShowCallback,
                                             const std::string& position) {
    return ShowFullAdsWithTimeAndCondition(true, timeCondition, std::move(closeCallback), std::move(canShowCallback),
                                           position);
}

void ServicesController::ShowFullAdsWithTime(float timeCondition, const std::string& position, Action closeCallback) {
    ShowFullAdsWithTime(timeCondition, std::move(closeCallback), nullptr, position);
}

bool ServicesController::ShowFullAdsWithTimeAndCondition(bool condition, float timeCondition, Action closeCallback,
                                                         Action canShowCallback, const std::string& position) {
    // True means that a show was requested, not that it succeeded. When the ad is not due,
    // closeCallback runs before this method returns, so the caller's flow continues either way.
    const bool isDue = condition && !IsInterstitialOff() && IsCoolDownOver(timeCondition);
    if (isDue)
        ShowFullAds(std::move(closeCallback), std::move(canShowCallback), nullptr, position);
    else
        Invoke(closeCallback);
    return isDue;
}

void ServicesController::ShowFullAdsBefore(const std::string& placement, Action navigate, Action onShown) {
    const Game& game = GetGame();
    // The placement event follows the request, so it is pushed even if the show then fails.
    // onShown runs only on success.
    if (ShowFullAdsWithTimeAndCondition(game.ShowFullAdsCondition(), game.timeDelayFullAds, std::move(navigate),
                                        std::move(onShown)))
        PushEvent(TrackingEvent::SFAPosition(placement));
}

// Wraps a show in a pair of events. The hide event is raised before onResult, so its listeners
// have run by the time the caller's callbacks start navigation or another show.
void ServicesController::ShowFullScreen(AdsEnum adsType, AdsCallback onResult) {
    EventController::RaiseEvent(EventList::GamePlay::SHOW_FULL_SCREEN_BY_MEDIATION_ADS);
    Ads()->Show(adsType, [onResult](const AdsEventArgs& result) {
        EventController::RaiseEvent(EventList::GamePlay::HIDE_FULL_SCREEN_BY_MEDIATION_ADS);
        onResult(result);
    });
}

void ServicesController::CountRewardAd() {
    Modules().adjustAnalytic->PushEventRewardAd();
    PushEvent(SHOW_REWARD_AD);
    if (const int count = GetEventCount(SHOW_REWARD_AD); IsReported(count) && count % REWARDS_PER_REPORT == 0)
        PushEvent("reward_" + std::to_string(count));
}

void ServicesController::CountFullAd(const std::string& position) {
    PushEvent(SHOW_FULL_AD, position, 1);
    Modules().adjustAnalytic->PushEventFullAd();
    // This runs only after a successful show, so a failed one leaves the cooldown as it was.
    ResetTimeShowFullAds();
    // Unlike rewards, each count from 1 to 99 is raised. The cast fixes the type stored in p0: a
    // listener's any_cast must ask for exactly std::int64_t.
    if (const int count = GetEventCount(SHOW_FULL_AD); IsReported(count))
        EventController::RaiseEvent(EventList::Service::PUSH_SHOW_INTER, {.p0 = std::int64_t{count}});
}

bool ServicesController::IsCanShowFullAds() {
    return Ads() && Ads()->IsLoaded(AdsEnum::INTERSTITIAL);
}

bool ServicesController::IsCanShowFullAdsWithTime(float timeCondition) {
    return IsCoolDownOver(timeCondition) && IsCanShowFullAds();
}

bool ServicesController::IsInterstitialOff() {
    return config->IsNoAds || Modules().serviceData->isNoAds;
}

// A negative time means no ad has been counted yet, so any condition passes. Otherwise the limit
// is inclusive: with the last ad at 100, now 130 and a condition of 30, 30 <= 30 holds.
bool ServicesController::IsCoolDownOver(float timeCondition) const {
    return m_LastFullAdsTime < 0 || timeCondition <= Engine::Time::RealNow() - m_LastFullAdsTime;
}

void ServicesController::ResetTimeShowFullAds() {
    m_LastFullAdsTime = Engine::Time::RealNow();
}

bool ServicesController::IsConfigNoAds() const {
    Log::Info("config:{}", ServicesConfig::NAME);
    return config->IsNoAds;
}

void ServicesController::ActiveNoAds(bool isActive) {
    // The flag must change before SetActiveBanner, which reads it: with isNoAds still set, turning
    // ads back on would not show the banner.
    Modules().serviceData->isNoAds = isActive;
    SaveData();
    SetActiveBanner(AdsEnum::BANNER_BOTTOM, !isActive);
}

// Hiding works in any state, but a request to show is dropped while isNoAds is set.
void ServicesController::SetActiveBanner(AdsEnum bannerType, bool isActive) {
    if (!isActive)
        Ads()->Hide(bannerType);
    else if (!Modules().serviceData->isNoAds)
        Ads()->Show(bannerType, nullptr);
}

float ServicesController::GetBannerHeight(const CanvasScaler& canvasScaler) {
    const float pixels = Ads()->GetBannerHeight();
    // Dividing by the canvas scale turns the banner's pixels into canvas units: 150 pixels at
    // scale 3 take 50 units.
    const float scale = canvasScaler.GetNode().Get<Canvas>()->ScaleFactor();
    Log::Info("banner height: {}, canvas scale: {}", pixels, scale);
    // Very tall screens need more room, except on the models whose safe area already gives it.
    const std::string model = Device::Model();
    // The height must exceed twice the width: 1080 x 2160 is not tall, while 1080 x 2400 is and
    // gets 20 percent more, unless the model is listed here.
    const bool isTall = Screen::Height() > 2 * Screen::Width() && model != "iPhone10,3" && model != "iPhone10,6" &&
                        model != "iPhone11,2";
    return (isTall ? 1.2f : 1.f) * (Screen::SafeArea().y + pixels / scale);
}

void ServicesController::ShowWhiteBanner() {
    BannerAds& banner = canvasBanner.Instantiate(Node::Root());
    banner.SetBannerHeight(GetBannerHeight(*banner.GetNode().GetInParent<CanvasScaler>()));
}

// Runs without end, asking again after each wait. The no-ads flag is read in each round, so a
// change to it takes effect at the next one; rewarded ads keep loading either way.
Routine ServicesController::PreloadAds() {
    for (;;) {
        Ads()->Load(AdsEnum::REWARD, nullptr);
        if (!Modules().serviceData->isNoAds)
            Ads()->Load(AdsEnum::INTERSTITIAL, nullptr);
        co_await Wait::RealSeconds(PRELOAD_SECONDS);
    }
}

} // namespace Vorn
