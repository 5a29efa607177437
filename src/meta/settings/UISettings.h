#pragma once

#include "engine/canvas/input/Toggle.h"

/// A settings panel that needs nothing of the game: it keeps its three switches in the plain preferences, all on at
/// first, and drives the mixer and the haptics itself.
class UISettings : public Engine::Component {
public:
    static constexpr char MUSIC_ON[] = "MUSIC_ON";
    static constexpr char SOUND_ON[] = "SOUND_ON";
    static constexpr char VIBRATION_ON[] = "VIBRATION_ON";
    static constexpr char MIXER_MUSIC[] = "Music";
    static constexpr char MIXER_SOUND[] = "Sound";

    Engine::Ref<Engine::Toggle> musicToggle, soundToggle, vibrationToggle;

    static bool MusicOn() { return Read(MUSIC_ON); }
    static bool SoundOn() { return Read(SOUND_ON); }
    static bool VibrationOn() { return Read(VIBRATION_ON); }
    static void SetMusicOn(bool value) { Write(MUSIC_ON, value); }
    static void SetSoundOn(bool value) { Write(SOUND_ON, value); }
    static void SetVibrationOn(bool value) { Write(VIBRATION_ON, value); }

    /// Each stores the switch and applies it.
    static void SetMusicToggle(bool value);
    static void SetSoundToggle(bool value);
    static void SetVibrationToggle(bool value);
    /// In decibels.
    static void SetVolumeValue(std::string_view volumeName, float value);

protected:
    void OnEnable() override;
    void Start() override;

private:
    static bool Read(std::string_view key);
    static void Write(std::string_view key, bool value);
};
