#pragma once

#include "scene/kit/Widgets.h"

namespace Vorn {
class ScreenUI;
}

/// What the win and the lose screen have in common.
namespace Vorn::ResultPieces {

void FadeIn(ScreenUI& screen);

/// A button as wide as the panel allows.
Kit::Element WideButton(Kit::Element parent, Kit::Element::Name name, std::string_view caption,
                        Kit::Tone tone = Kit::Go);

/// These two go into the top corners of an element that spans the screen.
Kit::Element CornerCounter(Kit::Element layer, Kit::Element::Name name, Kit::Currency currency);
Kit::Element HomeButton(Kit::Element layer);

} // namespace Vorn::ResultPieces
