#pragma once

#include "core/Vorn.h"
#include "engine/platform/DateTime.h"

#include <string>

namespace VornModules {

/// The settings of the developer tools; `Global<DevToolsConfig>()`.
struct DevToolsConfig {
    /// Changing either of these changes every day's access code.
    DateTime accessCodeReferenceDate;
    int accessCodeOffset = 0;
    /// Scheme and host of the sheet relay; blank when there is none.
    std::string relayHost;
    std::string relayToken;
    float relayTimeoutSeconds = 0;
    /// Where the editor saves assets, from the folder of the executable.
    std::string assetSourceFolder;

    /// Reads assets/config/devtools.json.
    DevToolsConfig();

    void Describe(Fields& fields);
};

} // namespace VornModules
