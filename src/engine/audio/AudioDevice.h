#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Engine {

class AudioClip;

/// An open sound output, and the voices that sound on it.
class AudioDevice {
public:
    using Voice = unsigned;
    static constexpr Voice NO_VOICE = 0;
    static constexpr int LOOPBACK_RATE = 44100;

    /// Null when the machine has no sound.
    static std::unique_ptr<AudioDevice> OpenSpeakers();
    /// An output that mixes only when `Render` asks.
    static std::unique_ptr<AudioDevice> OpenLoopback();
    ~AudioDevice();

    /// NO_VOICE when all are in use.
    Voice Start(const AudioClip& clip, double fromSeconds, bool isLooping, float gain);
    void SetGain(Voice voice, float gain);
    void Stop(Voice voice);

    /// Appends interleaved stereo frames.
    void Render(int frames, std::vector<int16_t>& samples);

private:
    AudioDevice(void* device, void* context) : m_Device(device), m_Context(context) {}
    static std::unique_ptr<AudioDevice> Open(void* device, const int* attributes);

    void* m_Device;
    void* m_Context;
    std::map<const AudioClip*, unsigned> m_Buffers;
};

} // namespace Engine
