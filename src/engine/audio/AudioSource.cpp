#include "engine/audio/AudioSource.h"

#include "engine/scene/Global.h"
#include "engine/scene/Node.h"

#include <cmath>

namespace Engine {

void AudioSource::SetVolume(float volume) {
    m_Volume = Clamp01(volume);
}

void AudioSource::Play() {
    if (!std::exchange(m_IsPaused, false) || m_PlayingClip != clip)
        PlayDelayed(0);
}

void AudioSource::PlayDelayed(float seconds) {
    Stop();
    m_PlayingClip = IsRunning() ? clip : nullptr;
    m_Position = -seconds;
}

void AudioSource::Pause() {
    m_IsPaused = true;
}

void AudioSource::Stop() {
    Global<AudioMixer>().Silence(*this);
    m_PlayingClip = nullptr;
    m_IsPaused = false;
}

AudioSource& AudioSource::CopyUnder(Node& parent) const {
    auto& copy = parent.AddChild(GetNode().Name()).Add<AudioSource>();
    copy.clip = clip;
    copy.group = group;
    copy.isLooping = isLooping;
    copy.m_Volume = m_Volume;
    return copy;
}

void AudioSource::OnEnable() {
    Global<AudioMixer>().m_Sources.push_back(this);
}

void AudioSource::OnDisable() {
    Stop();
    std::erase(Global<AudioMixer>().m_Sources, this);
}

void AudioSource::OnApplicationPause(bool) {
    // The next frame gives it a voice again, at the same place in the clip.
    Global<AudioMixer>().Silence(*this);
}

void AudioSource::Advance(double seconds) {
    if (!IsPlaying())
        return;
    // A delay ends on a frame boundary, so that the clip is heard from its first sample.
    m_Position = m_Position < 0 ? std::min(m_Position + seconds, 0.0) : m_Position + seconds;
    if (m_Position < m_PlayingClip->seconds)
        return;
    if (isLooping)
        m_Position = std::fmod(m_Position, m_PlayingClip->seconds);
    else
        m_PlayingClip = nullptr;
}

} // namespace Engine
