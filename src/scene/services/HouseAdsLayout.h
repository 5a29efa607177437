#pragma once

#include "core/Vorn.h"
#include "engine/scene/Node.h"
#include "sdk/local/LocalSuite.h"

namespace Vorn {

/// The faces of the local services, on a canvas above the game's: the banner, the full-screen ad and the consent form.
void BuildHouseAds(Node& root, Sdk::Local::LocalSuite& services);

} // namespace Vorn
