/*
 * Plays one pattern from a click or a toggle change. The ready time lives in each component, so
 * shortcuts do not share a cooldown with each other or with HapticController's table.
 */
#include "core/haptics/HapticShortcut.h"

#include "core/haptics/HapticController.h"
#include "engine/canvas/input/Button.h"
#include "engine/canvas/input/Toggle.h"

namespace Vorn::Settings {

// A cooldown that is already running keeps its old end, because the ready time is not reset.
void HapticShortcut::SetUp(HapticPattern pattern, float cooldown) {
    presetType = pattern;
    hapticCooldown = cooldown;
}

void HapticShortcut::PlayHaptic() {
    PlayWhenReady(presetType, hapticReadyTime, hapticCooldown);
}

void HapticButton::Awake() {
    if (!btn)
        btn = GetNode().Get<Button>();
    btn->onClick.Add(*this, [this] { PlayHaptic(); });
}

void HapticToggle::Awake() {
    if (!toggle)
        toggle = GetNode().Get<Toggle>();
    toggle->onValueChanged.Add(*this, [this](bool) { PlayHaptic(); });
}

} // namespace Vorn::Settings
