#pragma once

#include "services/analytics/sinks/BaseAnalyticModule.h"

#include <map>

namespace Vorn {

class ISetUpSdkService;

/// The main analytics sink. It keeps events and user properties until the service is ready, and rewrites each event
/// into the names and types that the service accepts.
class FirebaseAnalyticModule : public BaseAnalyticModule {
public:
    FirebaseAnalyticModule(const ISetUpSdkService& setUp, std::vector<std::string> ignoredEvents)
        : m_FirebaseSDK(setUp), m_ListIgnoredEvent(std::move(ignoredEvents)) {}

    void PushCachedEvents() override;
    void PushEvent(const std::string& eventName, float value, const Sdk::EventParams& params) override;
    void SetUserProperty(const std::string& name, const std::string& property) override;

private:
    const ISetUpSdkService& m_FirebaseSDK;
    std::vector<std::string> m_ListIgnoredEvent;
    std::map<std::string, std::string> m_CacheSetProperty;
};

} // namespace Vorn
