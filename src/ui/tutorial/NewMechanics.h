#pragma once

#include "core/GameTypes.h"

#include <map>
#include <optional>
#include <set>
#include <span>

namespace Vorn {

/// A mechanic stays new for the level on which it was met and for the two levels won after that one. The house
/// interstitial comes at most once a minute, and three levels take about that long even early on, so a player who
/// meets a mechanic sees its card once or twice, and not for the rest of the saga.
inline constexpr int NEW_MECHANIC_LEVELS = 3;

/// What the player has met so far. It lives in the plain store beside the profile, whose members are fixed.
struct MechanicHistory {
    /// Levels won in any mode: the measure of how long ago a mechanic was met.
    int levelsWon = 0;
    /// For each mechanic met on a board, `levelsWon` when it was first met.
    std::map<Mechanic, int> met;
    /// The mechanics whose house card the player has seen, as an ad or as a tip.
    std::set<Mechanic> cardsShown;

    static MechanicHistory Load();
    void Save() const;
};

/// Notes, as the board that holds them starts, the mechanics that the player meets for the first time.
void MeetMechanics(MechanicHistory& history, std::span<const Mechanic> onBoard);

/// The mechanic of a board that the player met most recently, while it is still new; the first of them in the order of
/// Mechanic when several were met together. Asked as the board starts, so that winning it changes nothing.
std::optional<Mechanic> NewMechanic(const MechanicHistory& history, std::span<const Mechanic> onBoard);
/// As NewMechanic, among the mechanics whose card the player has not seen yet: the one that the card after the board
/// explains.
std::optional<Mechanic> UnexplainedMechanic(const MechanicHistory& history, std::span<const Mechanic> onBoard);

} // namespace Vorn
