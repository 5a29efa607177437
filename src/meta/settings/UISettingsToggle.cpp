/*
 * Keeps one toggle in step with the player's data. Enabling reads the setting into the toggle, and
 * a change runs the other way: it picks the picture and passes the value to the audio controller
 * or the player.
 */
#include "meta/settings/UISettingsToggle.h"

#include "core/audio/AudioController.h"
#include "core/config/GameConfig.h"

namespace Vorn {

void UISettingsToggle::Awake() {
    // Must be settled before the next line, which already uses the toggle.
    if (!toggle)
        toggle = GetNode().Get<Toggle>();
    toggle->onValueChanged.Add(*this, &UISettingsToggle::OnToggleValueChange);
}

void UISettingsToggle::OnEnable() {
    // The toggle reports only a change, and the picture must be set either way.
    if (toggle->IsOn() == IsOn())
        OnToggleValueChange(IsOn());
    else
        toggle->SetIsOn(IsOn());
}

// A kind that is neither vibration nor music is read as sound.
bool UISettingsToggle::IsOn() const {
    const PlayerSecret& player = PlayerData();
    if (m_SettingsToggleType == SettingsToggleType::Vibration)
        return player.VibrationOn();
    return m_SettingsToggleType == SettingsToggleType::Music ? player.musicOn : player.soundOn;
}

// OnEnable calls this too, with the setting already in force, so it also runs when the player has
// touched nothing.
void UISettingsToggle::OnToggleValueChange(bool value) {
    image->SetSprite(Config().settingsConfig->GetSettingsSprite(m_SettingsToggleType, value));
    PlayerSecret& player = PlayerData();
    switch (m_SettingsToggleType) {
    case SettingsToggleType::Music:
        player.changedMusic |= value;
        GetAudioController().SetMusicToggle(value);
        break;
    case SettingsToggleType::Sound:
        player.changedSound |= value;
        GetAudioController().SetSoundToggle(value);
        break;
    case SettingsToggleType::Vibration:
        player.SetVibrationOn(value);
        player.changedVibration |= !value;
        break;
    }
}

} // namespace Vorn
