/*
 * Keeps an event's parameters as a list of writers, which GetParams runs in the order they were
 * added. Fixed values and late reads share that list.
 */
#include "services/tracking/AnalyticEvent.h"

namespace Vorn::TrackingEvent {

Sdk::EventParams AnalyticEvent::GetParams() const {
    Sdk::EventParams params;
    for (const auto& write : m_Writers)
        write(params);
    return params;
}

void AnalyticEvent::Add(const char* key, Sdk::ParamValue value) {
    AddContext(key, [value = std::move(value)] { return value; });
}

void AnalyticEvent::AddContext(std::function<void(Sdk::EventParams&)> write) {
    m_Writers.push_back(std::move(write));
}

// Stores the key as a bare pointer, so pass a string literal.
void AnalyticEvent::AddContext(const char* key, std::function<Sdk::ParamValue()> read) {
    AddContext([key, read = std::move(read)](Sdk::EventParams& params) { params.Set(key, read()); });
}

} // namespace Vorn::TrackingEvent
