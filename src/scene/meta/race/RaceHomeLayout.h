#pragma once

#include "scene/meta/home/HomeEntry.h"

namespace Vorn {

class ScreenHomeWinStreak;

/// The race's entry in a column of the home, and its progress bar over the start button in `startGroup`.
ScreenHomeWinStreak& AddHomeWinStreak(const EntryColumn& entries, Kit::Element startGroup);

} // namespace Vorn
