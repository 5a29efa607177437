#pragma once

#include "engine/animation/Clip.h"

namespace Engine {

/// Reads the text of an animation file; throws AssetError, naming the path and the line, when it is malformed.
///
///     // A comment.
///     clip Open 0.8                  name, seconds, and "loop" when it repeats as an animator's state
///       lid y 0: 0 | 0.3: 90 OutBack node, property, then keys: time, value, ease into it (InOutSine when left out)
///       lid,bow alpha 0.5: 1 | 0.8: 0
///       event 0.3 Popped
///     skin gold
///       lid sprite gifts/lid_gold    a value without a time holds throughout
///
/// Properties: position (x y [z]) or one of x, y, z; rotation (x y z degrees) or angle (about z); scale (one factor, or
/// x y [z]); alpha; color (#rrggbb); active (0 or 1); sprite. A clip has one curve for each property of a node, and
/// x, y and z all count as its position.
ClipSet ParseClipSet(std::string_view text, std::string_view path);

/// "animations/NAME.anim"
std::string ClipSetPath(std::string_view name);

/// The clips of the named file, read once for the world.
const ClipSet& LoadClipSet(std::string_view name);

} // namespace Engine
