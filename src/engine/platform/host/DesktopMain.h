#pragma once

#include "engine/base/Action.h"
#include "engine/platform/host/Product.h"

namespace Engine {

/// Runs the scene in a window until it quits, and gives the process's exit status. A start that fails is one line on
/// standard error.
int RunOnDesktop(const Product& product, bool isEditor, const Action& buildScene);

} // namespace Engine
