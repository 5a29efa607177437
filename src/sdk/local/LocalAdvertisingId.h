#pragma once

#include "sdk/IAdvertisingIdSdk.h"
#include "sdk/local/LocalService.h"

namespace Sdk::Local {

/// An id made up on first use. It has a file of its own because, like a phone's, it outlives the game's preferences.
class LocalAdvertisingId : public IAdvertisingIdSdk, public LocalService {
public:
    static constexpr char FILE_NAME[] = "advertising-id.txt";

    using LocalService::LocalService;

    std::string ReadId() override;
};

} // namespace Sdk::Local
