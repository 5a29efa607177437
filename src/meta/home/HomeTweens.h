#pragma once

#include "core/Vorn.h"
#include "engine/base/Math.h"
#include "engine/tween/Tween.h"
#include "ui/widgets/Utilities.h"

#include <string>

namespace Engine {
class Node;
class Text;
} // namespace Engine

/// The motions that the home's widgets share.
namespace Vorn::HomeTweens {

inline constexpr float BUBBLE_SECONDS = 2.5f;

/// Pops a speech bubble up, and away again after a while. It replaces the tween of that id.
Tween PopUpBubble(Node& bubble, std::string_view tweenID, float staySeconds = BUBBLE_SECONDS);

/// Sends a prize into its place on the screen, shrinking as it goes.
Sequence FlyInto(Node& prize, const Node& destination);

/// Writes the time left until a stored moment, second by second. It replaces the tween of that id.
void CountDown(Text& text, int64_t untilTicks, std::string_view tweenID, std::string prefix = {},
               TimeFormat format = TimeFormat::FullTime);

/// Whole seconds, never below 0, and capped so that no setting of the clock can overflow them.
int SecondsUntil(int64_t ticks);

} // namespace Vorn::HomeTweens
