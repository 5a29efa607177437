/*
 * Declares the function that fills a lucky wheel screen with its parts.
 */
#pragma once

#include "meta/wheel/ScreenLuckyWheel.h"

namespace Vorn {

void BuildLuckyWheel(ScreenLuckyWheel& screen);

} // namespace Vorn
