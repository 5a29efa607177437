#pragma once

#include "engine/scene/System.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

class AudioDevice;
class AudioSource;

enum class MixerGroup { Music, Sound };

/// The volumes of the two groups, and the way from the running sources to the speakers. The speakers are opened only
/// when something is first audible; without any, everything plays on in silence.
class AudioMixer : public System {
public:
    static constexpr float SILENT_DECIBELS = -80;

    AudioMixer();
    ~AudioMixer() override;

    /// `parameter` is "Music" or "Sound"; false for any other. 0 dB is full volume.
    static bool SetVolume(std::string_view parameter, float decibels);
    static float Volume(MixerGroup group);

    /// From now on the mix goes to memory, in step with the frames, instead of to the speakers.
    static void StartRecording();
    /// The interleaved stereo samples mixed since the last call, at 44,100 frames a second.
    static std::vector<int16_t> TakeRecording();

private:
    friend class AudioSource;

    void Step() override;
    void Sound(AudioSource& source);
    void Silence(AudioSource& source);

    std::vector<AudioSource*> m_Sources;
    std::array<float, 2> m_Decibels{};
    std::unique_ptr<AudioDevice> m_Device;
    bool m_HasTriedDevice = false;
    bool m_IsRecording = false;
    double m_FramesOwed = 0;
    std::vector<int16_t> m_Recording;
};

} // namespace Engine
