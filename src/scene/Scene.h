#pragma once

#include <string>
#include <vector>

namespace Vorn {

/// Builds the game's one scene under the running world's root, without waking it. Throws when a configuration file is
/// missing or malformed.
void BuildScene();
/// The models that BuildScene shows, which can be built before it runs.
std::vector<std::string> SceneModels();

} // namespace Vorn
