#pragma once

#include "modes/driveout/DriveOutGroup.h"

namespace Vorn {

/// The roundabout's group on `node`: its camera, the town around it and its templates.
DriveOut::DriveOutGroup& BuildDriveOut(Node& node);

} // namespace Vorn
