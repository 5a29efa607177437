#pragma once

#include "sdk/EventParams.h"
#include "services/ads/IAdsService.h"
#include "services/analytics/RevAdType.h"
#include "services/analytics/RevMilestone.h"
#include "services/time/TimeCheckType.h"

#include <functional>
#include <map>
#include <vector>

namespace Vorn {

struct AdjustAnalyticEventConfig;

using PushEventAction = std::function<void(const std::string& eventName, float value, Sdk::EventParams params)>;

/// The services' stored record: the no-ads switches, and the ad revenue of this install in US dollars, with the
/// amounts at which each revenue milestone last fired.
class ServiceData {
public:
    using ParamProducer = std::function<Sdk::EventParams()>;
    using Milestones = std::map<int, float>;

    bool isNoAds = false;       ///< no interstitials and no banner
    bool isNoAdsReward = false; ///< rewards are granted without an ad
    bool isInterFallbackForReward = false;
    TimeCheckType timeCheckType = TimeCheckType::AllOffline;
    /// Extra parameters by event name. Not stored.
    std::map<std::string, ParamProducer> dictCustomParams;
    float revTotalAd = 0;
    float revInterAd = 0;
    Milestones dictMilestoneInter;
    float revRewardAd = 0;
    Milestones dictMilestoneReward;
    float revBannerAd = 0;
    Milestones dictMilestoneBanner;
    float revInterNReward = 0;
    Milestones dictMilestoneRewardNInter;
    float lastRevFBPurchase = 0;
    /// By step.
    std::map<float, float> dictMilestoneCentRev;
    std::vector<RevMilestone> ListRevMilestones;

    /// Without a table the default cent milestones are in force.
    void Init(const AdjustAnalyticEventConfig* table, PushEventAction pushEvent);
    void InitRevMilestone(const AdjustAnalyticEventConfig* table);
    /// Adds one impression's revenue and pushes the cent milestones that it reaches.
    void OnAdRevenue(AdsEnum adsType, float revenue);

    /// The type's revenue since its count milestone last fired.
    float GetValueToSumRevAd(RevAdType type, int milestone);
    void SetValueToSumRevAd(RevAdType type, int milestone);
    static std::string GetPrefixEvent(RevAdType type) { return RevEventPrefix(type); }
    float GetRevAd(RevAdType type) const;
    Milestones& GetDictMilestoneAd(RevAdType type);
    /// The revenue since the last call.
    float GetRevFBPurchaseValueToSum();
    void SetDictEventParam(const std::string& eventName, ParamProducer producer);

    /// Whether the amount can be counted. One that is not a finite number would be stored as null, which no start reads
    /// back: the record would count as damage, and every file saved after it.
    static bool IsRevenue(float amount);

    void Describe(Fields& fields);
    /// Takes stored values out of range as the nearest usable ones: revenue is never below 0, and no milestone last
    /// fired above the revenue it counts, so no report carries a negative amount.
    void KeepInRange();

private:
    void AddFormatRevenue(AdsEnum adsType, float revenue);

    PushEventAction m_PushEventAction;
};

} // namespace Vorn
