#pragma once

namespace Sdk {

class IAdvertisingIdSdk;
class IAnalyticsSdk;
class IAttributionSdk;
class IBiddingSdk;
class IConsentSdk;
class IMediationSdk;
class INotificationSdk;
class IRemoteConfigSdk;
class IReviewSdk;
class ISocialSdk;

/// One implementation of every outside service. A port installs its own before the scene is built.
class Suite {
public:
    virtual ~Suite() = default;

    virtual IMediationSdk& Mediation() = 0;
    virtual IBiddingSdk& Bidding() = 0;
    virtual IAnalyticsSdk& Analytics() = 0;
    virtual IRemoteConfigSdk& RemoteConfig() = 0;
    virtual IAttributionSdk& Attribution() = 0;
    virtual ISocialSdk& Social() = 0;
    virtual IConsentSdk& Consent() = 0;
    virtual IReviewSdk& Review() = 0;
    virtual INotificationSdk& Notifications() = 0;
    virtual IAdvertisingIdSdk& AdvertisingId() = 0;
};

/// The suite must last as long as the running world.
void Install(Suite& suite);
/// Throws when none is installed.
Suite& Installed();

} // namespace Sdk
