#pragma once

#include "services/analytics/sinks/BaseAnalyticModule.h"

namespace Vorn {

/// The social service's sink. It sends every event as it is, and caches while the service is not initialised.
class FBAnalyticEvent : public BaseAnalyticModule {
public:
    void PushCachedEvents() override;
    void PushEvent(const std::string& eventName, float value, const Sdk::EventParams& params) override;
};

} // namespace Vorn
