#include "ui/tutorial/NewMechanics.h"

#include "core/profile/PlayerSecret.h"

namespace Vorn {

void MeetMechanics(PlayerSecret& player, std::span<const Mechanic> onBoard) {
    for (const Mechanic mechanic : onBoard)
        player.mechanicsMet.try_emplace(mechanic, player.levelsWonCount);
}

std::optional<Mechanic> NewMechanic(const PlayerSecret& player, std::span<const Mechanic> onBoard) {
    std::optional<Mechanic> newest;
    int newestMet = player.levelsWonCount - NEW_MECHANIC_LEVELS;
    for (const Mechanic mechanic : onBoard) {
        const auto met = player.mechanicsMet.find(mechanic);
        if (met != player.mechanicsMet.end() && met->second > newestMet) {
            newest = mechanic;
            newestMet = met->second;
        }
    }
    return newest;
}

} // namespace Vorn
