/*
 * Passes vibration requests to the Platform only while both its enabled and its focus flag are
 * set; clearing either one also stops the current vibration.
 */
#include "engine/platform/Haptics.h"

#include "engine/platform/host/Platform.h"

namespace Engine {

void Haptics::Initialise() {
    Platform::Current().PrepareVibration();
}

void Haptics::SetFocus(bool hasFocus) {
    Platform::Current().haptics.hasFocus = hasFocus;
    // Regaining focus does not resume what was stopped; it only lets later patterns play.
    if (!hasFocus)
        Stop();
}

void Haptics::Play(HapticPattern pattern) {
    Platform& platform = Platform::Current();
    if (platform.haptics.enabled && platform.haptics.hasFocus && pattern != HapticPattern::None)
        platform.Vibrate(pattern);
}

void Haptics::Stop() {
    Platform::Current().StopVibration();
}

bool Haptics::Enabled() {
    return Platform::Current().haptics.enabled;
}

void Haptics::SetEnabled(bool enabled) {
    Platform::Current().haptics.enabled = enabled;
    if (!enabled)
        Stop();
}

} // namespace Engine
