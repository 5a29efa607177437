#pragma once

#include <string>

namespace Sdk {

/// The platform's advertising-id client.
class IAdvertisingIdSdk {
public:
    virtual ~IAdvertisingIdSdk() = default;

    /// Blocks until the platform answers. Throws when the device has no id to give.
    virtual std::string ReadId() = 0;
};

} // namespace Sdk
