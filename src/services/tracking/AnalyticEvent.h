#pragma once

#include "sdk/EventParams.h"

#include <functional>
#include <string>
#include <vector>

namespace Vorn::TrackingEvent {

/// A named analytics event, handed to `ServicesController::PushEvent`. Each constructor of the family appends its
/// own parameters to those of its base. Arguments are fixed there; the game's context is read by `GetParams`.
class AnalyticEvent {
public:
    explicit AnalyticEvent(std::string name = "EVENT") : m_Name(std::move(name)) {}

    const std::string& Name() const { return m_Name; }
    float GetValue() const { return 1; }
    Sdk::EventParams GetParams() const;

protected:
    void Add(const char* key, Sdk::ParamValue value);
    /// A yes or no that is reported as 1 or 0.
    void AddFlag(const char* key, bool value) { Add(key, value ? 1 : 0); }
    void AddContext(std::function<void(Sdk::EventParams&)> write);
    void AddContext(const char* key, std::function<Sdk::ParamValue()> read);

private:
    std::string m_Name;
    std::vector<std::function<void(Sdk::EventParams&)>> m_Writers;
};

} // namespace Vorn::TrackingEvent
