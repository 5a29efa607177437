#pragma once

namespace Engine {

enum class HapticPattern {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    Default,
    None
};

/// Short vibrations, on whatever can vibrate. Nothing plays while the switch is off or the application has no focus.
namespace Haptics {

void Initialise();
void SetFocus(bool hasFocus);
void Play(HapticPattern pattern);
void Stop();

/// The global switch; on at every start.
bool Enabled();
void SetEnabled(bool enabled);

} // namespace Haptics
} // namespace Engine
