/*
 * Once a frame, gives each audible source a voice, keeps its gain up to date or takes the voice
 * away, and then moves the source's own clock on. Because sources keep time themselves, a voice
 * that was silenced or refused starts later at the right place. While recording, the device is
 * then asked for the frames that the time step covers.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/host/Platform.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>

namespace Engine {

AudioMixer::AudioMixer() : System(Phase::EndOfFrame) {}

AudioMixer::~AudioMixer() = default;

bool AudioMixer::SetVolume(std::string_view parameter, float decibels) {
    if (parameter != "Music" && parameter != "Sound")
        return false;
    const MixerGroup group = parameter == "Music" ? MixerGroup::Music : MixerGroup::Sound;
    Global<AudioMixer>().m_Decibels[static_cast<int>(group)] = decibels;
    return true;
}

float AudioMixer::Volume(MixerGroup group) {
    return Global<AudioMixer>().m_Decibels[static_cast<int>(group)];
}

void AudioMixer::StartRecording() {
    auto& mixer = Global<AudioMixer>();
    // Voices belong to the old device, so they are stopped while it still exists.
    for (AudioSource* source : mixer.m_Sources)
        mixer.Silence(*source);
    // The old device must go before the new one opens: its destructor clears the current context,
    // which would by then be the new one's.
    mixer.m_Device.reset();
    mixer.m_Device = AudioDevice::OpenLoopback();
    mixer.m_HasTriedDevice = true;
    mixer.m_IsRecording = mixer.m_Device != nullptr;
}

std::vector<int16_t> AudioMixer::TakeRecording() {
    return std::exchange(Global<AudioMixer>().m_Recording, {});
}

void AudioMixer::Step() {
    // Real time that passed without frames is a pause, during which nothing sounded.
    const double seconds = std::min<double>(Time::RealDelta(), World::MAX_SLICE * 1.01);
    for (AudioSource* source : m_Sources) {
        Sound(*source);
        source->Advance(seconds);
    }
    if (m_IsRecording) {
        m_FramesOwed += seconds * AudioDevice::LOOPBACK_RATE;
        // Only whole frames can be rendered, so the fraction is carried over: 1/144 of a second is
        // 306.25 frames, which renders 306 and leaves 0.25 for the next step.
        const int frames = static_cast<int>(m_FramesOwed);
        m_FramesOwed -= frames;
        m_Device->Render(frames, m_Recording);
    }
}

void AudioMixer::Sound(AudioSource& source) {
    const float decibels = Volume(source.group);
    if (!source.IsPlaying() || source.m_Position < 0 || decibels <= SILENT_DECIBELS)
        return Silence(source);
    // The flag is set whatever comes of the attempt, so a machine without sound is not asked again
    // each frame.
    if (!std::exchange(m_HasTriedDevice, true) && Platform::Exists() && Platform::Current().HasSpeakers())
        m_Device = AudioDevice::OpenSpeakers();
    if (!m_Device)
        return;
    // Decibels become a factor: 0 gives 1, and -20 gives 0.1.
    const float gain = source.m_Volume * std::pow(10.f, decibels / 20);
    if (source.m_Voice == AudioDevice::NO_VOICE)
        source.m_Voice = m_Device->Start(*source.m_PlayingClip, source.m_Position, source.isLooping, gain);
    else
        m_Device->SetGain(source.m_Voice, gain);
}

void AudioMixer::Silence(AudioSource& source) {
    if (source.m_Voice != AudioDevice::NO_VOICE)
        m_Device->Stop(std::exchange(source.m_Voice, AudioDevice::NO_VOICE));
}

} // namespace Engine
