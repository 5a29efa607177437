/*
 * Records app events, purchases and settings in the journal within the call; only initialisation
 * answers later. The journal is written whether or not initialisation has finished or succeeded,
 * so `m_IsInitialized` serves just those who ask for it.
 */
#pragma once

#include "engine/platform/Device.h"
#include "sdk/ISocialSdk.h"
#include "sdk/local/Journal.h"
#include "sdk/local/LocalService.h"

namespace Sdk::Local {

/// Writes app events and purchases to its journal.
class LocalSocial : public ISocialSdk, public LocalService {
public:
    const Journal journal{"social"};

    using LocalService::LocalService;

    void Initialize(std::function<void()> onFinished) override {
        Later([this, onFinished] {
            // The callback takes no result and runs during an outage too. The flag is set first,
            // so the callback can learn the outcome from `IsInitialized`.
            m_IsInitialized = !m_Settings.isSocialDown;
            onFinished();
        });
    }

    bool IsInitialized() const override { return m_IsInitialized; }
    void ActivateApp() override { journal.Write("activate", AppId()); }
    std::string Version() const override { return VERSION; }
    std::string AppId() const override { return Engine::Device::Identifier(); }

    void SetAdvertiserTracking(bool isEnabled) override {
        journal.Write("setting", "advertiser_tracking", {{"isEnabled", isEnabled}});
    }

    void LogAppEvent(const std::string& name, float valueToSum, const EventParams& params) override {
        // The sum is journalled as a parameter among the caller's own. They are joined in a local
        // set because `params` is const.
        EventParams all{{"valueToSum", valueToSum}};
        all.Merge(params);
        journal.Write("event", name, all);
    }

    void LogPurchase(float amount, const std::string& currency) override {
        journal.Write("purchase", currency, {{"amount", amount}});
    }

private:
    bool m_IsInitialized = false;
};

} // namespace Sdk::Local
