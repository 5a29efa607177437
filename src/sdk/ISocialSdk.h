#pragma once

#include "sdk/EventParams.h"

#include <functional>
#include <string>

namespace Sdk {

/// The social network's app-events service.
class ISocialSdk {
public:
    virtual ~ISocialSdk() = default;

    /// Reports back later whether it worked or not; `IsInitialized` then tells which.
    virtual void Initialize(std::function<void()> onFinished) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
    virtual std::string Version() const = 0;
    virtual std::string AppId() const = 0;
    /// Covers both tracking and the collection of the advertising id.
    virtual void SetAdvertiserTracking(bool isEnabled) = 0;
    virtual void LogAppEvent(const std::string& name, float valueToSum, const EventParams& params) = 0;
    virtual void LogPurchase(float amount, const std::string& currency) = 0;
};

} // namespace Sdk
