/*
 * Implements the once-per-install check and the cache replay that the concrete sinks call. The
 * sent record is one pooled object, shared by the sinks and keyed by event name and sink type.
 */
#include "services/analytics/sinks/BaseAnalyticModule.h"

#include "core/GameBehaviour.h"
#include "services/analytics/AdjustAnalyticEventConfig.h"

namespace Vorn {

// For a unique event the first call returns false and the second true, separately for Adjust and
// Firebase. Without a table or a row, the event counts as repeatable.
bool BaseAnalyticModule::CheckPushedUniqueEvent(const std::string& eventName, AnalyticDataParamType type) {
    const auto* row = m_EventConfig ? m_EventConfig->GetEventParam(eventName) : nullptr;
    if (!row || !row->param.isUnique)
        return false;
    if (IsPushedUniqueEvent(eventName, type))
        return true;
    AddAnalyticSaveData(eventName, type);
    return false;
}

AnalyticSaveData& BaseAnalyticModule::AnalyticData() {
    return Pool::Get<AnalyticSaveData>();
}

bool BaseAnalyticModule::IsPushedUniqueEvent(const std::string& eventName, AnalyticDataParamType type) {
    return AnalyticData().IsPushedEvent(eventName, type);
}

void BaseAnalyticModule::AddAnalyticSaveData(const std::string& eventName, AnalyticDataParamType type) {
    AnalyticData().AddData(eventName, type);
    EventController::RaiseEvent(EventList::Service::ON_ADD_ANALYTIC_SAVE_DATA);
}

void BaseAnalyticModule::ReplayCache(const char* label) {
    if (m_ListCachedEvents.empty())
        return;
    Log::Info("{}{}", label, m_ListCachedEvents.size());
    // The list is emptied before the loop because PushEvent may cache again, and growing a list
    // while walking it would break the loop.
    for (const AnalyticEventData& event : std::exchange(m_ListCachedEvents, {}))
        PushEvent(event.eventName, event.value, event.param);
}

} // namespace Vorn
