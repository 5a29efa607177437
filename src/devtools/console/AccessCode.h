#pragma once

#include "devtools/DevToolsConfig.h"

namespace VornModules {

/// The six digits that unlock the console throughout that day, on every device.
std::string GetOTPPassword(const DevToolsConfig& config, DateTime universalTime);

} // namespace VornModules
