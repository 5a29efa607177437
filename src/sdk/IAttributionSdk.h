#pragma once

#include "sdk/IMediationSdk.h"

#include <optional>
#include <string>

namespace Sdk {

struct AttributionOptions {
    std::string appToken;
    bool isSandbox = false;
    bool isLogSuppressed = false;
    bool isPreinstallTracking = false;
    bool isSendInBackground = false;
    bool isEventBuffering = false;
    bool isLaunchDeferredDeepLink = false;
};

/// The install-attribution service. It keeps what it is given before `Start`. Amounts are US dollars.
class IAttributionSdk {
public:
    virtual ~IAttributionSdk() = default;

    virtual void Start(const AttributionOptions& options) = 0;
    virtual void SetPartnerSharing(bool isEnabled) = 0;
    virtual std::string Version() const = 0;
    virtual void TrackEvent(const std::string& token, std::optional<double> revenue) = 0;
    virtual void TrackAdRevenue(const std::string& source, const AdImpression& impression) = 0;
};

} // namespace Sdk
