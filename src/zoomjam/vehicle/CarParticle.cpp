/*
 * Switches on the player's chosen trail; an index outside the list shows none.
 */
#include "zoomjam/vehicle/CarParticle.h"

namespace Vorn::Zoomjam {

void CarParticle::SetActiveCurrentTrail() {
    for (int i = 0; i < std::ssize(trailList); ++i)
        SetActive(trailList[i], i == PlayerData().currentTrailIndex);
}

} // namespace Vorn::Zoomjam
