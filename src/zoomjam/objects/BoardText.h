#pragma once

#include "engine/render/effects/Text3D.h"
#include "ui/widgets/Utilities.h"

#include <algorithm>
#include <cmath>

namespace Vorn::Zoomjam {

/// Writes a countdown on the board: the time left in whole seconds, rounded up, and never less than 1.
inline void UpdateCountdownText(Text3D& text, float seconds) {
    const int shown = std::max(1, static_cast<int>(std::ceil(seconds)));
    text.SetText(Utilities::GetCachedCountdownTime(shown, TimeFormat::PlainSeconds));
}

} // namespace Vorn::Zoomjam
