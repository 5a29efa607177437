#pragma once

#include "scene/kit/Element.h"

namespace Vorn {

class PopUpHomeSettings;
class PopUpRating;

/// A row each for the music, the sound and the vibration.
void AddSettingsToggles(Kit::Element panel);
void BuildHomeSettings(PopUpHomeSettings& popup);
void BuildRatingPopup(PopUpRating& popup);

} // namespace Vorn
