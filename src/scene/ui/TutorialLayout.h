#pragma once

#include "core/Vorn.h"
#include "engine/scene/Node.h"

namespace Vorn {

/// The two explanations, the spotlight and the notice.
void AddTutorialPopups(Node& popups);

/// The hand, which goes over the screens and under the popups. Gives it to the scene's tutorial controller.
void AddTutorialHand(Node& canvas);

} // namespace Vorn
