#pragma once

#include "services/analytics/AnalyticSaveData.h"
#include "services/analytics/sinks/IAnalyticEvent.h"

#include <vector>

namespace Vorn {

/// An event kept until its sink's service is ready.
struct AnalyticEventData {
    std::string eventName;
    float value = 1;
    Sdk::EventParams param;
};

/// What the sinks share: the switch, the event table, the cache and the once-per-install check.
class BaseAnalyticModule : public IAnalyticEvent {
public:
    static constexpr char ANALYTIC_DATA_KEY[] = "AnalyticEventData";

    /// No sink has anything to prepare: the hub starts their services.
    void Init() override {}
    void Init(const AdjustAnalyticEventConfig* table) override { m_EventConfig = table; }
    void PushCachedEvents() override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
    bool IsDisable() const override { return m_IsDisable; }
    void SetIsDisable(bool isDisable) override { m_IsDisable = isDisable; }

protected:
    /// True for a unique event that this kind of sink has sent before. The first time, it is recorded as sent.
    bool CheckPushedUniqueEvent(const std::string& eventName, AnalyticDataParamType type);
    void Cache(AnalyticEventData event) { m_ListCachedEvents.push_back(std::move(event)); }
    /// Pushes the cached events again, in order, after a log line of the label and their number.
    void ReplayCache(const char* label);

private:
    static AnalyticSaveData& AnalyticData();
    static bool IsPushedUniqueEvent(const std::string& eventName, AnalyticDataParamType type);
    /// Has the record saved at once, so that not even a crash sends the event again.
    static void AddAnalyticSaveData(const std::string& eventName, AnalyticDataParamType type);

    const AdjustAnalyticEventConfig* m_EventConfig = nullptr;
    std::vector<AnalyticEventData> m_ListCachedEvents;
    bool m_IsDisable = false;
};

} // namespace Vorn
