#pragma once

#include "core/Vorn.h"
#include "engine/platform/Haptics.h"
#include "engine/scene/Node.h"

namespace Engine {
class Button;
class Toggle;
} // namespace Engine

namespace Vorn::Settings {

/// Lets a node play one vibration pattern without code of its own.
class HapticShortcut : public Component {
public:
    HapticPattern presetType = HapticPattern::Selection;
    float hapticCooldown = 0;
    double hapticReadyTime = 0;

    void SetUp(HapticPattern pattern, float cooldown = 0);
    void PlayHaptic();
};

/// Vibrates on every click.
class HapticButton : public HapticShortcut {
public:
    /// The node's own when left empty.
    Ref<Button> btn;

protected:
    void Awake() override;
};

/// Vibrates whenever a toggle changes, either way.
class HapticToggle : public HapticShortcut {
public:
    /// The node's own when left empty.
    Ref<Toggle> toggle;

protected:
    void Awake() override;
};

} // namespace Vorn::Settings
