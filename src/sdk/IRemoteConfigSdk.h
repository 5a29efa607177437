#pragma once

#include <functional>
#include <map>
#include <string>

namespace Sdk {

enum class FetchStatus { Success, Pending, Throttled, Error, Failure };

struct FetchResult {
    FetchStatus status = FetchStatus::Pending;
    /// When the fetch succeeded, or when the throttling ends; for logs.
    std::string time;
    /// Every entry of the service; filled on success only.
    std::map<std::string, std::string> values;
};

/// The remote-configuration service.
class IRemoteConfigSdk {
public:
    virtual ~IRemoteConfigSdk() = default;

    /// Fetches and activates the values anew, whatever is cached. Answers later, on the main thread.
    virtual void Fetch(std::function<void(const FetchResult&)> onFetched) = 0;
};

} // namespace Sdk
