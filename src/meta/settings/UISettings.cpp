/*
 * Carries each of the three switches from the stored preference to the thing it controls. A change
 * goes through one setter, which writes the preference and then tells the mixer or the haptics.
 */
#include "meta/settings/UISettings.h"

#include "engine/audio/AudioMixer.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Preferences.h"

using namespace Engine;

namespace {

// Decibels are logarithmic: 0 leaves the volume as it is, so silence needs a far negative number.
constexpr float SILENT_DECIBELS = -80;

} // namespace

// The setters are also called outright, so that the stored values are applied even when a toggle
// already shows them.
void UISettings::OnEnable() {
    musicToggle->SetIsOn(MusicOn());
    soundToggle->SetIsOn(SoundOn());
    vibrationToggle->SetIsOn(VibrationOn());
    SetMusicToggle(MusicOn());
    SetSoundToggle(SoundOn());
    SetVibrationToggle(VibrationOn());
}

void UISettings::Start() {
    musicToggle->onValueChanged.Add(*this, SetMusicToggle);
    soundToggle->onValueChanged.Add(*this, SetSoundToggle);
    vibrationToggle->onValueChanged.Add(*this, SetVibrationToggle);
}

void UISettings::SetMusicToggle(bool value) {
    SetMusicOn(value);
    SetVolumeValue(MIXER_MUSIC, value ? 0 : SILENT_DECIBELS);
}

void UISettings::SetSoundToggle(bool value) {
    SetSoundOn(value);
    SetVolumeValue(MIXER_SOUND, value ? 0 : SILENT_DECIBELS);
}

void UISettings::SetVibrationToggle(bool value) {
    SetVibrationOn(value);
    Haptics::SetEnabled(value);
}

void UISettings::SetVolumeValue(std::string_view volumeName, float value) {
    AudioMixer::SetVolume(volumeName, value);
}

// A stored number other than 1 counts as off.
bool UISettings::Read(std::string_view key) {
    return Preferences::GetInt(key, 1) == 1;
}

void UISettings::Write(std::string_view key, bool value) {
    Preferences::SetInt(key, value);
    Preferences::Save();
}
