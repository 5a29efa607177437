#pragma once

#include "sdk/EventParams.h"

#include <functional>
#include <string>

namespace Sdk {

/// The main analytics service.
class IAnalyticsSdk {
public:
    virtual ~IAnalyticsSdk() = default;

    /// Answers later, on the main thread, with what is missing: the empty text when the service is available.
    virtual void CheckDependencies(std::function<void(const std::string& problem)> onChecked) = 0;
    virtual std::string AppId() const = 0;
    /// Takes 64-bit integers, doubles and texts as parameters.
    virtual void LogEvent(const std::string& name, const EventParams& params) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

} // namespace Sdk
