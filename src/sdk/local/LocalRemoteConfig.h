#pragma once

#include "sdk/IRemoteConfigSdk.h"
#include "sdk/local/LocalService.h"

namespace Sdk::Local {

/// Serves the members of one JSON object in the data folder. Without the file there are no values; a file that is not
/// a JSON object is a failed fetch.
class LocalRemoteConfig : public IRemoteConfigSdk, public LocalService {
public:
    static constexpr char FILE_NAME[] = "remote-config.json";

    using LocalService::LocalService;

    void Fetch(std::function<void(const FetchResult&)> onFetched) override;
};

} // namespace Sdk::Local
