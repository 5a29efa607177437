#pragma once

#include "sdk/EventParams.h"

#include <string>

namespace Vorn {

struct AdjustAnalyticEventConfig;

/// A sink: one destination of the analytics events.
class IAnalyticEvent {
public:
    virtual ~IAnalyticEvent() = default;

    virtual void Init() = 0;
    /// The event table may be null; otherwise it must outlive the sink.
    virtual void Init(const AdjustAnalyticEventConfig* table) = 0;
    /// Sends what was kept while the service was not ready.
    virtual void PushCachedEvents() = 0;
    virtual void PushEvent(const std::string& eventName, float value, const Sdk::EventParams& params) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& property) = 0;
    /// A disabled sink ignores events, flushes and user properties.
    virtual bool IsDisable() const = 0;
    virtual void SetIsDisable(bool isDisable) = 0;
};

} // namespace Vorn
