/*
 * Turns each tracking call into one journal entry, written within the call: a kind, a name and the
 * parameters. Nothing here waits for `Later` or looks at the settings.
 */
#pragma once

#include "sdk/IAttributionSdk.h"
#include "sdk/local/Journal.h"
#include "sdk/local/LocalService.h"

namespace Sdk::Local {

/// Writes its sessions, event tokens and ad revenue to its journal.
class LocalAttribution : public IAttributionSdk, public LocalService {
public:
    const Journal journal{"attribution"};

    using LocalService::LocalService;

    void Start(const AttributionOptions& options) override {
        journal.Write("session", options.appToken, {{"environment", options.isSandbox ? "sandbox" : "production"}});
    }

    void SetPartnerSharing(bool isEnabled) override {
        journal.Write("setting", "partner_sharing", {{"isEnabled", isEnabled}});
    }

    std::string Version() const override { return VERSION; }

    void TrackEvent(const std::string& token, std::optional<double> revenue) override {
        // An event without revenue gets no parameters at all, which keeps it apart from one that
        // earned nothing: a revenue of 0.0 is written as 0 with its currency, an empty optional as
        // neither.
        journal.Write("event", token,
                      revenue ? EventParams{{"revenue", *revenue}, {"currency", "USD"}} : EventParams{});
    }

    void TrackAdRevenue(const std::string& source, const AdImpression& impression) override {
        // US dollars are also the unit of `LocalSettings::adRevenue`.
        journal.Write("ad_revenue", source,
                      {{"revenue", impression.revenue},
                       {"currency", "USD"},
                       {"network", impression.networkName},
                       {"unit", impression.adUnitId},
                       {"placement", impression.placement}});
    }
};

} // namespace Sdk::Local
