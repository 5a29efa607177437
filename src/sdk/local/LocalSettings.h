#pragma once

#include "engine/base/Record.h"

namespace Sdk::Local {

NAMED_ENUM(AdSupply, Fill, NoFill, NetworkError, DisplayFails);
NAMED_ENUM(ConsentRule, DoesNotApply, Applies, Undetermined);

/// How the local services behave. Each reads these anew for every answer, so they can be changed while the game runs.
struct LocalSettings {
    ConsentRule consent = ConsentRule::DoesNotApply;
    AdSupply adSupply = AdSupply::Fill;
    /// What one impression pays, in US dollars.
    double adRevenue = 0;
    /// How long a rewarded card must stay open.
    float rewardSeconds = 3;

    // A service that is down fails its requests; the mediation service never answers at all.
    bool isMediationDown = false;
    bool isBiddingDown = false;
    bool isAnalyticsDown = false;
    bool isRemoteConfigDown = false;
    bool isSocialDown = false;
    bool isConsentDown = false;
    bool isReviewDown = false;
    bool isAdvertisingIdDown = false;

    void Describe(Engine::Fields& fields) {
        OPTIONAL_FIELDS(fields, consent, adSupply, adRevenue, rewardSeconds, isMediationDown, isBiddingDown,
                        isAnalyticsDown, isRemoteConfigDown, isSocialDown, isConsentDown, isReviewDown,
                        isAdvertisingIdDown);
    }
};

} // namespace Sdk::Local
