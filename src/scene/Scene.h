#pragma once

namespace Vorn {

/// Builds the game's one scene under the running world's root, without waking it. Throws when a configuration file is
/// missing or malformed.
void BuildScene();

} // namespace Vorn
