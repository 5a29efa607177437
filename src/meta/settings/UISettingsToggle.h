#pragma once

#include "core/GameBehaviour.h"
#include "core/config/ScreenConfigs.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/input/Toggle.h"

namespace Vorn {

/// Ties a toggle to the music, the sound or the vibration. It keeps no state, so several of one kind always agree.
class UISettingsToggle : public GameBehaviour {
public:
    explicit UISettingsToggle(SettingsToggleType type) : m_SettingsToggleType(type) {}

    /// The one on the same node when it is empty.
    Ref<Toggle> toggle;
    /// Shows the kind of switch, on or off.
    Ref<Image> image;

    /// Also notes the first move away from the default.
    void OnToggleValueChange(bool value);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    bool IsOn() const;

    SettingsToggleType m_SettingsToggleType;
};

} // namespace Vorn
