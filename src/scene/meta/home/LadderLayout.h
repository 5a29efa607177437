/*
 * Declares the function that fills the daily ladder popup with its elements.
 */
#pragma once

namespace Vorn {

class PopUpWatchAdsDaily;

void BuildAdLadder(PopUpWatchAdsDaily& popup);

} // namespace Vorn
