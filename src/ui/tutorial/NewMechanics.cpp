/*
 * Remembers which mechanics a player has met, and picks the one on a board that is still new. Load
 * and Save move the history between memory and Preferences; the other functions work on a history
 * passed in and store nothing themselves. Age is counted in levels won, not in time.
 */
#include "ui/tutorial/NewMechanics.h"

#include "engine/platform/Preferences.h"

#include <fmt/format.h>

namespace Vorn {
namespace {

constexpr char LEVELS_WON_KEY[] = "MechanicsMet.LevelsWon";

// The enumerator's name is part of the stored key, so renaming one makes Load miss what was saved
// under the old name.
std::string MetKey(Mechanic mechanic) {
    return fmt::format("MechanicsMet.{}", EnumName(mechanic));
}

std::string CardShownKey(Mechanic mechanic) {
    return fmt::format("MechanicsMet.CardShown.{}", EnumName(mechanic));
}

template <typename Wanted>
std::optional<Mechanic> Newest(const MechanicHistory& history, std::span<const Mechanic> onBoard, Wanted isWanted) {
    std::optional<Mechanic> newest;
    // The threshold starts at the newest age that no longer counts: with 10 levels won it is 7, so
    // a mechanic met at 8 is new and one met at 7 is not.
    int newestMet = history.levelsWon - NEW_MECHANIC_LEVELS;
    for (const Mechanic mechanic : onBoard) {
        const auto met = history.met.find(mechanic);
        // The strict comparison also settles ties: of several met at the same count, the first in
        // `onBoard` stays.
        if (met != history.met.end() && met->second > newestMet && isWanted(mechanic)) {
            newest = mechanic;
            newestMet = met->second;
        }
    }
    return newest;
}

} // namespace

MechanicHistory MechanicHistory::Load() {
    MechanicHistory history;
    history.levelsWon = Preferences::GetInt(LEVELS_WON_KEY);
    for (const EnumMember& member : EnumMembers<Mechanic>()) {
        const auto mechanic = static_cast<Mechanic>(member.value);
        // The key is tested rather than the value, because 0 is a proper entry: a mechanic met
        // before the first win.
        if (Preferences::HasKey(MetKey(mechanic)))
            history.met[mechanic] = Preferences::GetInt(MetKey(mechanic));
        if (Preferences::HasKey(CardShownKey(mechanic)))
            history.cardsShown.insert(mechanic);
    }
    return history;
}

void MechanicHistory::Save() const {
    Preferences::SetInt(LEVELS_WON_KEY, levelsWon);
    for (const auto& [mechanic, levels] : met)
        Preferences::SetInt(MetKey(mechanic), levels);
    // Load looks only for the key's presence, so the 1 carries no meaning of its own.
    for (const Mechanic mechanic : cardsShown)
        Preferences::SetInt(CardShownKey(mechanic), 1);
}

void MeetMechanics(MechanicHistory& history, std::span<const Mechanic> onBoard) {
    // A mechanic already met keeps its first count, since try_emplace leaves existing entries
    // alone; otherwise it would become new again on each board.
    for (const Mechanic mechanic : onBoard)
        history.met.try_emplace(mechanic, history.levelsWon);
}

std::optional<Mechanic> NewMechanic(const MechanicHistory& history, std::span<const Mechanic> onBoard) {
    return Newest(history, onBoard, [](Mechanic) { return true; });
}

std::optional<Mechanic> UnexplainedMechanic(const MechanicHistory& history, std::span<const Mechanic> onBoard) {
    return Newest(history, onBoard, [&](Mechanic mechanic) { return !history.cardsShown.contains(mechanic); });
}

} // namespace Vorn
