#pragma once

#include "services/analytics/sinks/BaseAnalyticModule.h"

#include <map>

namespace Vorn {

/// The attribution sink. It sends only the events that have a token.
class AdjustAnalyticModule : public BaseAnalyticModule {
public:
    /// A preference: 1 sends to the service's sandbox.
    static constexpr char ADJUST_SANDBOX[] = "ADJUST_SAND_BOX";

    /// Event name to token.
    std::map<std::string, std::string> DictEvent;

    /// Starts the service, once consent has been handled.
    void InitAdjust(const std::string& androidID, const std::string& iosID);
    /// The events whose value is revenue.
    void SetListEventRev(std::vector<std::string> eventNames) { m_ListEventRev = std::move(eventNames); }
    void PushEvent(const std::string& eventName, float value, const Sdk::EventParams& params) override;
    /// Told of each shown ad. They send nothing: the service learns of it from the ad's revenue record.
    void PushEventFullAd() {}
    void PushEventRewardAd() {}

private:
    std::vector<std::string> m_ListEventRev;
};

} // namespace Vorn
