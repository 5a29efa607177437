/*
 * Fills the developer settings from the config named "devtools" as they are constructed; the relay
 * timeout must be positive, which its default of 0 is not.
 */
#include "devtools/DevToolsConfig.h"

#include "core/config/ConfigFile.h"

namespace VornModules {

DevToolsConfig::DevToolsConfig() {
    Vorn::LoadConfig("devtools", *this);
}

void DevToolsConfig::Describe(Fields& fields) {
    FIELDS(fields, accessCodeReferenceDate, accessCodeOffset, relayHost, relayToken, relayTimeoutSeconds,
           assetSourceFolder);
    fields.Require(relayTimeoutSeconds > 0, "relayTimeoutSeconds", "must be above 0");
}

} // namespace VornModules
