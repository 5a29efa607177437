#pragma once

#include "core/Vorn.h"
#include "engine/base/Record.h"

#include <string>

namespace Vorn {

/// One remote entry that the game knows.
struct RemoteConfigData {
    std::string keyName = {};          ///< the name the game asks for
    std::string remoteKeyAndroid = {}; ///< the service's name for it; empty means `keyName`
    std::string remoteKeyIOS = {};     ///< the same on every other platform
    std::string testValue = {};        ///< answered in test mode

    bool operator==(const RemoteConfigData&) const = default;

    void Describe(Fields& fields) {
        FIELDS(fields, keyName);
        OPTIONAL_FIELDS(fields, remoteKeyAndroid, remoteKeyIOS, testValue);
    }
};

} // namespace Vorn
