/*
 * Keeps running sums of ad revenue, one in total and others by ad format, beside the sum at which
 * each milestone last fired, so a report can carry just what was earned since. Init comes before
 * the first OnAdRevenue, which needs its milestone list and push callback. An impression passes
 * from OnAdRevenue into the format sums, then the total, then the cent milestones. The count
 * milestones and the purchase report read the same sums on demand.
 */
#include "services/ServiceData.h"

#include "engine/base/Log.h"
#include "engine/base/Record.h"
#include "services/analytics/AdjustAnalyticEventConfig.h"

#include <algorithm>
#include <cmath>

namespace Vorn {
namespace {

std::vector<RevMilestone> DefaultMilestones() {
    return {{"rev_all_ad_1_cent", 0.01f},
            {"rev_all_ad_5_cent", 0.05f},
            {"rev_all_ad_10_cent", 0.1f},
            {"rev_all_ad_50_cent", 0.5f},
            {"rev_all_ad_100_cent", 1.f}};
}

void AddRevenue(const char* label, float& sum, float revenue) {
    sum += revenue;
    Log::Info("{}{}", label, sum);
}

} // namespace

void ServiceData::Init(const AdjustAnalyticEventConfig* table, PushEventAction pushEvent) {
    InitRevMilestone(table);
    m_PushEventAction = std::move(pushEvent);
}

void ServiceData::InitRevMilestone(const AdjustAnalyticEventConfig* table) {
    // Replaces a list read from the store, so the table given to this call decides the milestones.
    ListRevMilestones = table ? table->GetListRevAllAdCentMilestone() : DefaultMilestones();
    // Each milestone gets the stored total for its step; operator[] adds an entry of 0 for a step
    // that has none.
    for (RevMilestone& milestone : ListRevMilestones)
        milestone.InitRev(dictMilestoneCentRev[milestone.step]);
}

void ServiceData::OnAdRevenue(AdsEnum adsType, float revenue) {
    // The second test catches overflow: two finite floats can still add up to infinity.
    if (!IsRevenue(revenue) || !IsRevenue(revTotalAd + revenue))
        return Log::Error("An ad revenue of {} is not counted", revenue);
    AddFormatRevenue(adsType, revenue);
    AddRevenue("Total Rev:", revTotalAd, revenue);
    for (RevMilestone& milestone : ListRevMilestones) {
        if (!milestone.IsEnoughRev(revTotalAd))
            continue;
        // Moves the step's mark to the new total and keeps the old one for the report. With a mark
        // of 0.02 and a total of 0.035, RaiseRev gets both and the mark becomes 0.035.
        const float lastTotal = std::exchange(dictMilestoneCentRev[milestone.step], revTotalAd);
        m_PushEventAction(milestone.eventName, milestone.RaiseRev(revTotalAd, lastTotal), {});
    }
}

// An interstitial of 0.02 raises both revInterAd and revInterNReward by 0.02. Banners return
// before the joint sum, and a format not listed reaches only the total.
void ServiceData::AddFormatRevenue(AdsEnum adsType, float revenue) {
    switch (adsType) {
    case AdsEnum::BANNER_TOP:
    case AdsEnum::BANNER_BOTTOM: return AddRevenue("Rev Banner:", revBannerAd, revenue);
    case AdsEnum::INTERSTITIAL: AddRevenue("Rev Inter:", revInterAd, revenue); break;
    case AdsEnum::REWARD: AddRevenue("Rev Reward:", revRewardAd, revenue); break;
    default: return;
    }
    AddRevenue("Rev Reward & Inter:", revInterNReward, revenue);
}

// A milestone without a mark gives the type's whole revenue. Reading leaves an existing mark
// alone; SetValueToSumRevAd moves it.
float ServiceData::GetValueToSumRevAd(RevAdType type, int milestone) {
    return GetRevAd(type) - GetDictMilestoneAd(type)[milestone];
}

void ServiceData::SetValueToSumRevAd(RevAdType type, int milestone) {
    GetDictMilestoneAd(type)[milestone] = GetRevAd(type);
}

float ServiceData::GetRevAd(RevAdType type) const {
    switch (type) {
    case RevAdType::INTER: return revInterAd;
    case RevAdType::REWARD: return revRewardAd;
    case RevAdType::INTER_N_REWARD: return revInterNReward;
    // GetDictMilestoneAd has the same default, so a sum and its marks belong to the same type.
    default: return revBannerAd;
    }
}

ServiceData::Milestones& ServiceData::GetDictMilestoneAd(RevAdType type) {
    switch (type) {
    case RevAdType::INTER: return dictMilestoneInter;
    case RevAdType::REWARD: return dictMilestoneReward;
    case RevAdType::INTER_N_REWARD: return dictMilestoneRewardNInter;
    default: return dictMilestoneBanner;
    }
}

float ServiceData::GetRevFBPurchaseValueToSum() {
    Log::Info("Last Rev For Purchase:{}", lastRevFBPurchase);
    // With a total of 1.5 and a mark of 1.25 this gives 0.25 and moves the mark to 1.5, so a
    // second call without new revenue gives 0.
    const float amount = revTotalAd - std::exchange(lastRevFBPurchase, revTotalAd);
    Log::Info("Value to sum purchase:{}", amount);
    return amount;
}

bool ServiceData::IsRevenue(float amount) {
    return std::isfinite(amount);
}

void ServiceData::SetDictEventParam(const std::string& eventName, ParamProducer producer) {
    // An empty producer is ignored, so it cannot remove one set earlier.
    if (producer)
        dictCustomParams[eventName] = std::move(producer);
}

void ServiceData::Describe(Fields& fields) {
    FIELDS(fields, isNoAds, isNoAdsReward, isInterFallbackForReward, timeCheckType, revTotalAd, revInterAd,
           dictMilestoneInter, revRewardAd, dictMilestoneReward, revBannerAd, dictMilestoneBanner, revInterNReward,
           dictMilestoneRewardNInter, lastRevFBPurchase, dictMilestoneCentRev, ListRevMilestones);
}

void ServiceData::KeepInRange() {
    if (timeCheckType < TimeCheckType::AllOffline || timeCheckType > TimeCheckType::Mix)
        timeCheckType = TimeCheckType::AllOffline;
    // Comes before the marks, because std::clamp needs an upper bound that is not below its lower
    // bound of 0.
    for (float* revenue : {&revTotalAd, &revInterAd, &revRewardAd, &revBannerAd, &revInterNReward})
        *revenue = std::max(*revenue, 0.f);
    const auto keepBelow = [](float& lastFired, float revenue) { lastFired = std::clamp(lastFired, 0.f, revenue); };
    for (RevAdType type : {RevAdType::BANNER, RevAdType::INTER, RevAdType::REWARD, RevAdType::INTER_N_REWARD})
        for (auto& [milestone, lastFired] : GetDictMilestoneAd(type))
            keepBelow(lastFired, GetRevAd(type));
    for (auto& [step, lastFired] : dictMilestoneCentRev)
        keepBelow(lastFired, revTotalAd);
    keepBelow(lastRevFBPurchase, revTotalAd);
}

} // namespace Vorn
