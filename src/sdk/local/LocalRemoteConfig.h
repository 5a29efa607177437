#pragma once

#include "sdk/IRemoteConfigSdk.h"
#include "sdk/local/LocalService.h"

namespace Sdk::Local {

/// Serves the members of one JSON object in the data folder. Without the file there are no values; a file that cannot
/// be read (not a regular file, or larger than the cap) or is not a JSON object is a failed fetch.
class LocalRemoteConfig : public IRemoteConfigSdk, public LocalService {
public:
    static constexpr char FILE_NAME[] = "remote-config.json";
    /// Thousands of values; a real service sends a few dozen.
    static constexpr size_t MAX_BYTES = 1024 * 1024;

    using LocalService::LocalService;

    void Fetch(std::function<void(const FetchResult&)> onFetched) override;
};

} // namespace Sdk::Local
