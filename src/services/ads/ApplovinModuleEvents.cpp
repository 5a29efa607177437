// What ApplovinModule does with the mediation service's events.

#include "services/ads/ApplovinModule.h"

#include "engine/base/Log.h"
#include "sdk/IAttributionSdk.h"
#include "sdk/Suite.h"

namespace Vorn {
namespace {

using Sdk::AdEvent;
using Sdk::AdFormat;

// A limit on reloads after failed loads, compared with each ad's reloadCount. Starting from 0,
// three failures each start another load; the fourth finds 3 < 3 false and only answers FAIL.
constexpr int MAX_RELOADS = 3;

// A format that is neither banner nor rewarded is logged as an interstitial. A rewarded load error
// "x" gives "RewardedAdsView_OnAdFailedToLoad : x"; the banner text has no space before its colon.
// RewardReceived writes nothing.
void LogAdEvent(AdFormat format, AdEvent event, const std::string& error) {
    const bool isBanner = format == AdFormat::Banner;
    const bool isReward = format == AdFormat::Rewarded;
    const std::string source = isBanner ? "BannerAd" : isReward ? "RewardedAdsView" : "InterstitialAd";
    const auto log = [&](const std::string& what) { AdsStateData::DebugLog(source + "_OnAd" + what); };
    switch (event) {
    case AdEvent::Loaded: return log("Loaded");
    case AdEvent::LoadFailed: return log((isBanner ? "FailedToLoad:" : "FailedToLoad : ") + error);
    case AdEvent::DisplayFailed: return log(isReward ? "FailedToShow : " + error : "FailedToDisplay");
    case AdEvent::Hidden: return log("Closed");
    case AdEvent::Clicked: return log("Clicked");
    case AdEvent::Expanded: return log("Expanded");
    case AdEvent::Collapsed: return log("Collapsed");
    case AdEvent::RewardReceived: return;
    }
}

/// The format and the revenue event of an ad unit.
std::pair<AdsEnum, std::string> Classify(const std::string& unit, const AdsPlatformConfig& ids) {
    // The checks run in order and the banner is the fallback, so an unknown unit is still reported
    // as BANNER_BOTTOM, but under the plain name "rev".
    if (unit == ids.interstitialID)
        return {AdsEnum::INTERSTITIAL, "rev_full_ad"};
    if (unit == ids.rewardID)
        return {AdsEnum::REWARD, "rev_reward_ad"};
    return {AdsEnum::BANNER_BOTTOM, unit == ids.bannerID ? "rev_banner_ad" : "rev"};
}

} // namespace

// Banner events end at the log; the others go on to the state of their own full-screen format.
void ApplovinModule::OnAdEvent(AdFormat format, AdEvent event, const std::string& error) {
    LogAdEvent(format, event, error);
    if (format != AdFormat::Banner)
        OnFullScreenEvent(format == AdFormat::Rewarded ? m_RewardAdsState : m_FullAdsState, event);
}

// In each case the flags change before the answer goes out, so code reached from the answer reads
// the new state. A follow-up Load comes last and passes no callback, because the caller has
// already been answered.
void ApplovinModule::OnFullScreenEvent(FullScreenFormat& ad, AdEvent event) {
    const bool isReward = ad.adsType == AdsEnum::REWARD;
    switch (event) {
    case AdEvent::Loaded:
        ad.isLoading = false;
        ad.isLoaded = true;
        ad.AnswerLoad(AdsEventArgs::DONE);
        break;
    case AdEvent::LoadFailed:
        ad.isLoading = ad.isLoaded = false;
        ad.AnswerLoad(AdsEventArgs::FAIL);
        if (ad.reloadCount < MAX_RELOADS) {
            // The increment inside the log arguments is what advances the retry count. Removing
            // this line would also remove the limit on reloads.
            Log::Info("Reload {} after failed to load:{}", isReward ? "reward" : "full ad", ++ad.reloadCount);
            Load(ad.adsType, nullptr);
        }
        break;
    case AdEvent::DisplayFailed:
        ad.isLoading = ad.isLoaded = false;
        ad.AnswerShow(AdsEventArgs::FAIL);
        if (m_IsAutoReload && !isReward)
            Load(ad.adsType, nullptr);
        break;
    // The reward is answered here and not on Hidden, since DONE leaves isSkip true and only
    // DONE_NO_SKIP earns a reward.
    case AdEvent::RewardReceived: ad.AnswerShow(AdsEventArgs::DONE_NO_SKIP); break;
    case AdEvent::Hidden:
        ad.isLoading = ad.isLoaded = false;
        if (!isReward)
            ad.AnswerShow(AdsEventArgs::DONE);
        if (m_IsAutoReload)
            Load(ad.adsType, nullptr);
        break;
    default: break;
    }
}

void ApplovinModule::OnAdRevenuePaid(const Sdk::AdImpression& impression) {
    // The names bind by position, so they must follow the member order of AdImpression.
    const auto& [revenue, network, unit, placement, adFormat] = impression;
    Log::Warning("Ads Revenue Event:{}", unit);
    Log::Warning("rev:{}", revenue);
    Log::Warning("country code:{}", m_CountryCode);
    Log::Warning("network name:{}", network);
    Log::Warning("ad unit identifier:{}", unit);
    Log::Warning("placement:{}", placement);

    const auto [adsType, eventName] = Classify(unit, m_Config);
    const auto value = static_cast<float>(revenue);
    if (onAdRevenueAction)
        onAdRevenueAction(adsType, value);
    // One impression is pushed three times under different names, so the values must not be summed
    // across them. A rewarded ad sends "rev_reward_ad", then "rev_all_ad" with that name as its
    // ad_type, then "ad_impression".
    if (m_PushEventAction) {
        m_PushEventAction(eventName, value, {{"revenue", revenue}, {"ad_unit_id", unit}, {"network_name", network}});
        m_PushEventAction("rev_all_ad", value, {{"ad_type", eventName}, {"network_name", network}});
        m_PushEventAction("ad_impression", value,
                          {{"ad_platform", "AppLovin"},
                           {"ad_source", network},
                           {"ad_unit_name", unit},
                           {"ad_format", adFormat},
                           {"value", revenue},
                           {"currency", "USD"}});
    }
    Log::Warning("[Adjust ad track] revenue: {}-USD | network: {} | adUnit: {}", revenue, network, unit);
    Sdk::Installed().Attribution().TrackAdRevenue("applovin_max_sdk", impression);
}

} // namespace Vorn
