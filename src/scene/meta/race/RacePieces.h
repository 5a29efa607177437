#pragma once

#include "scene/kit/Kit.h"

namespace Vorn {

/// A numbered sign with the picture race/checkpoint_`look`. As a Text it is the number.
Kit::Element CheckpointSign(Kit::Element parent, Kit::Element::Name name, std::string_view look, Kit::Tone tone);

/// The wins and the racers left, side by side.
struct RaceStandings {
    explicit RaceStandings(Kit::Element parent);

    Kit::Element row;
    Kit::Element wins;
    Kit::Element racersLeft;
};

} // namespace Vorn
