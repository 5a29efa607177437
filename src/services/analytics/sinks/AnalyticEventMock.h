/*
 * Writes events and user properties to the log instead of a service, unless disabled. It has no
 * readiness to wait for, so it caches nothing, and it skips the once-per-install check.
 */
#pragma once

#include "engine/base/Log.h"
#include "services/analytics/sinks/BaseAnalyticModule.h"

namespace Vorn {

/// The sink that only logs.
class AnalyticEventMock : public BaseAnalyticModule {
public:
    // The value is left out of the log line.
    void PushEvent(const std::string& eventName, float, const Sdk::EventParams& params) override {
        if (!IsDisable())
            Log::Info("AnalyticMockEvent {}: {}", eventName, params.ToJson());
    }

    void SetUserProperty(const std::string& name, const std::string& property) override {
        if (!IsDisable())
            Log::Info("AnalyticMock SetUserProperty: {}; {}", name, property);
    }
};

} // namespace Vorn
