/*
 * Declares the function that fills a shop screen with its parts.
 */
#pragma once

#include "meta/shop/ScreenShop.h"

namespace Vorn {

void BuildShop(ScreenShop& screen);

} // namespace Vorn
