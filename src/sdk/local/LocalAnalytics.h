/*
 * Events and properties are written to the journal within the call, while the dependency check
 * answers through `Later`, in a later frame.
 */
#pragma once

#include "engine/platform/Device.h"
#include "sdk/IAnalyticsSdk.h"
#include "sdk/local/Journal.h"
#include "sdk/local/LocalService.h"

namespace Sdk::Local {

/// Writes events and user properties to its journal.
class LocalAnalytics : public IAnalyticsSdk, public LocalService {
public:
    const Journal journal{"analytics"};

    using LocalService::LocalService;

    void CheckDependencies(std::function<void(const std::string& problem)> onChecked) override {
        // An empty string means that there is no problem. The setting is read when the answer
        // runs, so a change made after the question still counts.
        Later([this, onChecked] { onChecked(m_Settings.isAnalyticsDown ? "UnavailableDisabled" : ""); });
    }

    std::string AppId() const override { return Engine::Device::Identifier(); }
    void LogEvent(const std::string& name, const EventParams& params) override { journal.Write("event", name, params); }

    void SetUserProperty(const std::string& name, const std::string& value) override {
        journal.Write("property", name, {{"value", value}});
    }
};

} // namespace Sdk::Local
