/*
 * Supplies the checkpoint signs and the standings row that the race's layouts share.
 */
#include "scene/meta/race/RacePieces.h"

namespace Vorn {

Kit::Element CheckpointSign(Kit::Element parent, Kit::Element::Name name, std::string_view look, Kit::Tone tone) {
    const auto sign = parent.Picture(name, fmt::format("race/checkpoint_{}", look));
    sign.Label("number", "0", Kit::LookOf(tone, 66)).At(0, 5);
    return sign;
}

// The row is declared before the counters in the struct and so is initialised first, which they
// need because they are created inside it.
RaceStandings::RaceStandings(Kit::Element parent)
    : row(parent.Row(56).Named("standings").Padding(24, 0, 0, 0)), wins(row.Counter("txtLevelFlag", "icons/race")),
      racersLeft(row.Counter("txtCarLeft", "icons/car")) {}

} // namespace Vorn
