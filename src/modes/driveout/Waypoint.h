#pragma once

#include "modes/driveout/EntranceAndExit.h"

namespace Vorn::DriveOut {

/// One of the places on the circle where a car can stand.
class Waypoint : public GameBehaviour {
public:
    Ref<EntranceAndExit> entranceAndExit;
    ColorType colorType = ColorType::None;
    int index = 0;
    bool isSplitPoint = false;
    bool isEmpty = true;

    /// Takes on the colour of its exit, if it has been given one.
    void Init() {
        if (!entranceAndExit)
            return;
        isSplitPoint = true;
        colorType = entranceAndExit->exitColorType;
    }
};

} // namespace Vorn::DriveOut
