#pragma once

#include "meta/shop/ScreenUnlockNewCar.h"

namespace Vorn {

void BuildCarReveal(ScreenUnlockNewCar& screen);
/// The garage, the street and the camera that are seen through that screen.
EnvUnlockNewCar& BuildShowcase(Node& root);

} // namespace Vorn
