#pragma once

#include "sdk/IAdvertisingIdSdk.h"
#include "sdk/local/LocalService.h"

namespace Sdk::Local {

/// An id made up on first use. It has a file of its own because, like a phone's, it outlives the game's preferences.
/// When the id cannot be kept there, it still serves for this run, and the next one makes up another.
class LocalAdvertisingId : public IAdvertisingIdSdk, public LocalService {
public:
    static constexpr char FILE_NAME[] = "advertising-id.txt";
    /// Far above the 37 bytes it holds.
    static constexpr size_t MAX_BYTES = 4096;

    using LocalService::LocalService;

    std::string ReadId() override;
};

} // namespace Sdk::Local
