// The hub's analytics fan-out and its ad-revenue reports.

#include "services/ServicesController.h"

#include "engine/platform/Device.h"
#include "sdk/ISocialSdk.h"
#include "sdk/Suite.h"
#include "services/ServiceModules.h"
#include "services/tracking/AnalyticEvent.h"
#include "services/web/WebRequest.h"

namespace Vorn {
namespace {

/// Where older versions kept the total of the last purchase report.
constexpr char LAST_TOTAL_REV[] = "ServicesController.LAST_TOTAL_REV";
// Counts full and reward ads together: 6 of one and 4 of the other reach a report.
constexpr int ADS_PER_PURCHASE_REPORT = 10;

bool IsFullScreenAd(const std::string& eventName) {
    return eventName == ServicesController::SHOW_FULL_AD || eventName == ServicesController::SHOW_REWARD_AD;
}

} // namespace

void ServicesController::PushEvent(const TrackingEvent::AnalyticEvent& event) {
    PushEvent(event.Name(), event.GetValue(), event.GetParams());
}

void ServicesController::PushEvent(const std::string& eventName, float value, Sdk::EventParams params) {
    PushEvent(eventName, std::string(), value, std::move(params));
}

// The other overloads end here. The event is counted, given the shared parameters, handed to each
// sink and then followed by whatever it triggers.
void ServicesController::PushEvent(const std::string& eventName, const std::string& position, float value,
                                   Sdk::EventParams params) {
    // Goes first so that events kept from earlier reach a sink that is now ready before this one
    // does.
    PushCachedEvents();
    ServiceModules& modules = Modules();
    // Raises the stored count before the sinks and the milestone check run, so both see a number
    // that includes this event.
    params.Set("count", modules.eventCount.IncreaseCount(eventName));
    params.Set("Dx", modules.retention.GetCountDate());
    params.Set("Dy", modules.retention.GetCountDay());
    params.Set("cumulative_revenue", GetRevAllAd());
    if (!position.empty())
        params.Set("position", position);
    // A producer registered under this event name is called anew at each push, so its parameters
    // are current.
    if (const auto& producers = modules.serviceData->dictCustomParams; producers.contains(eventName))
        params.Merge(producers.at(eventName)());

    for (const auto& sink : modules.listAnalytics)
        sink->PushEvent(eventName, value, params);

    // A milestone reached here calls PushEvent again, so its event is sent to the sinks before
    // onPushEvent hears of the ad that caused it.
    PushAdCountMilestones(eventName);
    // A set onPushEvent takes the place of the purchase report below, which then does not run from
    // here.
    if (onPushEvent)
        onPushEvent(eventName);
    else if (IsFullScreenAd(eventName) && FullScreenAdCount() % ADS_PER_PURCHASE_REPORT == 0)
        PushFBLogPurchase();
}

void ServicesController::PushCachedEvents() {
    for (const auto& sink : Modules().listAnalytics)
        sink->PushCachedEvents();
}

void ServicesController::SetUserProperty(const std::string& name, const std::string& property) {
    for (const auto& sink : Modules().listAnalytics)
        sink->SetUserProperty(name, property);
}

int ServicesController::GetEventCount(const std::string& eventName) {
    return Modules().eventCount.GetCount(eventName);
}

// Posts directly to the tracking host, past the sinks and the event counts. The reply is ignored,
// so a failure does not reach the caller.
void ServicesController::SendATTAnalytic(const std::string& eventName) {
    const HttpRequest::Fields form{{"data[bundleId]", Device::Identifier()},
                                   {"data[eventName]", eventName},
                                   {"data[deviceModel]", Device::Model()},
                                   {"data[deviceVersion]", Device::OperatingSystem()},
                                   {"data[appVersion]", Device::Version()}};
    const std::string url = ServiceUrl(config->hosts.trackingReport, "/sendAnalyticEvent.php");
    StartRoutine(SendWebRequest(HttpRequest::PostForm(url, form), [](const auto&, const auto&) {}));
}

int ServicesController::FullScreenAdCount() {
    // The console can set both counts to anything, so the sum may wrap.
    return static_cast<int>(std::int64_t{GetEventCount(SHOW_FULL_AD)} + GetEventCount(SHOW_REWARD_AD));
}

// Without an event table the milestone lists stay as they are.
void ServicesController::InitMilestoneAd() {
    if (config->adjustEventConfig)
        Modules().dictListMilestoneAd = config->adjustEventConfig->GetListMilestone();
}

// Each full-screen ad is checked twice: against the milestones of its own format and against those
// of both formats together. PushEvent must have raised the count already.
void ServicesController::PushAdCountMilestones(const std::string& eventName) {
    if (!IsFullScreenAd(eventName))
        return;
    PushEventMilestoneAd(eventName == SHOW_FULL_AD ? RevAdType::INTER : RevAdType::REWARD, GetEventCount(eventName));
    PushEventMilestoneAd(RevAdType::INTER_N_REWARD, FullScreenAdCount());
}

// Fires each milestone that divides the count: a count of 20 with milestones 5, 20 and 30 fires 5
// and 20.
void ServicesController::PushEventMilestoneAd(RevAdType type, int count) {
    ServiceData& data = *Modules().serviceData;
    for (const int milestone : Modules().dictListMilestoneAd[type]) {
        // Zero is a multiple of everything and a wrapped sum can be negative, so neither may fire.
        // The test for a milestone of 0 must precede the remainder, which would divide by zero.
        if (count <= 0 || milestone == 0 || count % milestone != 0)
            continue;
        const std::string eventName = ServiceData::GetPrefixEvent(type) + std::to_string(milestone);
        const float value = data.GetValueToSumRevAd(type, milestone);
        Log::Info("{} valueToSum:{}", eventName, value);
        Log::Info("{} lastRev:{}", eventName, data.GetDictMilestoneAd(type)[milestone]);
        PushEvent(eventName, value);
        // Comes last, after the amount and the last revenue for this milestone have been read,
        // logged and pushed.
        data.SetValueToSumRevAd(type, milestone);
    }
}

// While the social service is not initialised nothing is logged, and GetValueToSum is not called
// either.
void ServicesController::PushFBLogPurchase() {
    if (Sdk::ISocialSdk& social = Sdk::Installed().Social(); social.IsInitialized())
        social.LogPurchase(GetValueToSum(), "USD");
}

// Moves the total from the old preference into the service data before the amount is worked out.
float ServicesController::GetValueToSum() {
    ServiceData& data = *Modules().serviceData;
    if (Preferences::HasKey(LAST_TOTAL_REV)) {
        if (const float stored = Preferences::GetFloat(LAST_TOTAL_REV); ServiceData::IsRevenue(stored))
            data.lastRevFBPurchase = stored;
        // Deleted even when the stored amount was rejected, so the move happens once and cannot
        // later overwrite a newer total.
        Preferences::DeleteKey(LAST_TOTAL_REV);
    }
    return data.GetRevFBPurchaseValueToSum();
}

// A rejected amount leaves the previous total in place.
void ServicesController::SetRevAllAd(float value) {
    if (!ServiceData::IsRevenue(value))
        return Log::Error("A revenue of {} is not kept", value);
    Modules().serviceData->revTotalAd = value;
}

float ServicesController::GetRevAllAd() {
    return Modules().serviceData->revTotalAd;
}

// Gives the largest power of ten not above the number, but at least 10: 7 and 99 give 10, 100
// gives 100 and 2500 gives 1000. The division keeps power from overflowing, even for the largest
// int.
int ServicesController::GetMilestone(int number) {
    int power = 10;
    while (number / power >= 10)
        power *= 10;
    return power;
}

} // namespace Vorn
