#pragma once

#include "core/audio/AudioController.h"
#include "core/haptics/HapticController.h"

namespace Vorn {

/// Gives every sound id its clip and a source of its own.
void AddTracks(Settings::AudioController& audio);
/// Gives every vibration id its pattern.
void AddPresets(Settings::HapticController& haptics);
/// Makes the kit's controls sound and vibrate.
void ConnectClicks(const Object& owner);

} // namespace Vorn
