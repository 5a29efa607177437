/*
 * Owns one of each local service together with the settings that steer them, and hands the
 * services out by reference. Those references hold only as long as the suite does.
 */
#pragma once

#include "sdk/Suite.h"
#include "sdk/local/LocalAdvertisingId.h"
#include "sdk/local/LocalAnalytics.h"
#include "sdk/local/LocalAttribution.h"
#include "sdk/local/LocalBidding.h"
#include "sdk/local/LocalConsent.h"
#include "sdk/local/LocalMediation.h"
#include "sdk/local/LocalNotifications.h"
#include "sdk/local/LocalRemoteConfig.h"
#include "sdk/local/LocalReview.h"
#include "sdk/local/LocalSocial.h"

namespace Sdk::Local {

/// The services that ship. Everything stays in the data folder and no connection is opened.
class LocalSuite : public Suite {
public:
    // Must stay declared ahead of the services, which are built with a reference to it. Members
    // are constructed in order of declaration and destroyed in reverse, so the settings outlive
    // their readers. A change made here reaches the services without building them again.
    LocalSettings settings;

    // The getters return the local types, so code that holds a `LocalSuite` reaches members such
    // as `CloseAd` and `AcceptForm` without a cast.
    LocalMediation& Mediation() override { return m_Mediation; }
    LocalBidding& Bidding() override { return m_Bidding; }
    LocalAnalytics& Analytics() override { return m_Analytics; }
    LocalRemoteConfig& RemoteConfig() override { return m_RemoteConfig; }
    LocalAttribution& Attribution() override { return m_Attribution; }
    LocalSocial& Social() override { return m_Social; }
    LocalConsent& Consent() override { return m_Consent; }
    LocalReview& Review() override { return m_Review; }
    LocalNotifications& Notifications() override { return m_Notifications; }
    LocalAdvertisingId& AdvertisingId() override { return m_AdvertisingId; }

private:
    LocalMediation m_Mediation{settings};
    LocalBidding m_Bidding{settings};
    LocalAnalytics m_Analytics{settings};
    LocalRemoteConfig m_RemoteConfig{settings};
    LocalAttribution m_Attribution{settings};
    LocalSocial m_Social{settings};
    LocalConsent m_Consent{settings};
    LocalReview m_Review{settings};
    // Takes no settings, since it is not a `LocalService` and has no outage to imitate.
    LocalNotifications m_Notifications;
    LocalAdvertisingId m_AdvertisingId{settings};
};

} // namespace Sdk::Local
