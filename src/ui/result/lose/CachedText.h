/*
 * Picks lose-screen captions from fixed strings and writes them straight into the label it is
 * given. The pedestrian loss has its own button word, and the time-up loss its own banner; the
 * rest share a default.
 */
#pragma once

#include "core/GameTypes.h"
#include "engine/canvas/Text.h"

/// The captions that depend on how a level was lost.
namespace Vorn::CachedText {

inline constexpr char TEXT_WASTED[] = "WASTED!";
inline constexpr char TEXT_TIMES_UP[] = "TIME'S UP!";
inline constexpr char TEXT_REVIVE[] = "Revive";
inline constexpr char TEXT_CONTINUE[] = "Continue";

inline void GetBtnTextForLoseType(Text& label, LoseType loseType) {
    label.SetText(loseType == LoseType::DontHitPedestrian ? TEXT_REVIVE : TEXT_CONTINUE);
}

inline void GetBannerTextForLoseType(Text& label, LoseType loseType) {
    label.SetText(loseType == LoseType::TimeUp ? TEXT_TIMES_UP : TEXT_WASTED);
}

} // namespace Vorn::CachedText
