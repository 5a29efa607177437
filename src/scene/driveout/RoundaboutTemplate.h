#pragma once

#include "modes/driveout/DriveOutLevel.h"

namespace Vorn {

/// Twelve waypoints with a car on each, and every exit that a level may open.
DriveOut::DriveOutLevel& BuildRoundabout(Node& root);

} // namespace Vorn
