#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays one clip at a time, on real time. It keeps its own place in the clip, so `IsPlaying` answers the same whether
/// or not anything can be heard. Switching it off stops it.
class AudioSource : public Component {
public:
    /// What the next `Play` starts.
    const AudioClip* clip = nullptr;
    MixerGroup group = MixerGroup::Sound;
    bool isLooping = false;

    float Volume() const { return m_Volume; }
    void SetVolume(float volume);

    /// Goes on after a pause of the same clip, and otherwise starts from the beginning.
    void Play();
    /// Counts as playing during the delay.
    void PlayDelayed(float seconds);
    void Pause();
    void Stop();
    bool IsPlaying() const { return m_PlayingClip && !m_IsPaused; }

    /// A new source with this one's clip and settings, on a new child of `parent`.
    AudioSource& CopyUnder(Node& parent) const;

private:
    friend class AudioMixer;

    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool isPaused) override;
    void Advance(double seconds);

    const AudioClip* m_PlayingClip = nullptr;
    double m_Position = 0; // in seconds; below 0 during a delay
    float m_Volume = 1;
    bool m_IsPaused = false;
    unsigned m_Voice = 0;
};

} // namespace Engine
