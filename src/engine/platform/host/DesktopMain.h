#pragma once

#include "engine/base/Action.h"
#include "engine/platform/host/Product.h"

#include <string>
#include <vector>

namespace Engine {

/// Runs the scene in a window until it quits, and gives the process's exit status. A start that fails is one line on
/// standard error. The models that the scene is built with are built while the window opens.
int RunOnDesktop(const Product& product, bool isEditor, const Action& buildScene,
                 std::vector<std::string> sceneModels = {});

} // namespace Engine
