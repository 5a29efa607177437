#pragma once

#include "Recipe.h"

#include <cstdint>

namespace Bake {

inline constexpr int SAMPLE_RATE = 44100;

/// The recipe as interleaved stereo samples, scaled to its peak. A plain clip begins and ends in silence; in a loop,
/// whatever rings past the end is heard at the beginning, so the seam is like any other moment.
std::vector<int16_t> Render(const Recipe& recipe);

} // namespace Bake
