/*
 * Opens an OpenAL device, for the speakers or for mixing into memory, and plays clips on it. A
 * clip's samples are uploaded at its first start into a buffer that its voices share and that
 * lives as long as the device. Each start makes a new source, whose number the caller keeps to
 * change the gain or to stop it. Voices live in OpenAL's current context, which opening a device
 * sets and destroying one clears, so the old device must go before the next is opened.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioClip.h"
#include "engine/base/DriverChecks.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fmt/core.h>

namespace Engine {
namespace {

/// Where the drivers are checked, an error of the sound driver ends the process with the call that raised it.
void Check(const char* call) {
    if (!DriverChecks::ARE_ON)
        return;
    // Reading the error also clears it, so the next check blames only calls made after this one.
    if (const ALenum error = alGetError(); error != AL_NO_ERROR)
        DriverChecks::Fail(fmt::format("{}: {}", call, alGetString(error)));
}

} // namespace

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
    return Open(alcOpenDevice(nullptr), nullptr);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
    // clang-format off
    const ALCint attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
        ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT,
        ALC_FREQUENCY, LOOPBACK_RATE,
        0};
    // clang-format on
    return Open(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

std::unique_ptr<AudioDevice> AudioDevice::Open(void* device, const int* attributes) {
    if (!device)
        return nullptr;
    ALCcontext* context = alcCreateContext(static_cast<ALCdevice*>(device), attributes);
    if (!context) {
        alcCloseDevice(static_cast<ALCdevice*>(device));
        return nullptr;
    }
    alcMakeContextCurrent(context);
    return std::unique_ptr<AudioDevice>(new AudioDevice(device, context));
}

AudioDevice::~AudioDevice() {
    for (const auto& [clip, buffer] : m_Buffers)
        alDeleteBuffers(1, &buffer);
    // A context should not be current when it is destroyed, and a device closes only once its
    // contexts are gone.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(m_Context));
    alcCloseDevice(static_cast<ALCdevice*>(m_Device));
}

AudioDevice::Voice AudioDevice::Start(const AudioClip& clip, double fromSeconds, bool isLooping, float gain) {
    ALuint& buffer = m_Buffers[&clip];
    // The map's subscript adds a 0 for a clip it has not met, and OpenAL does not hand out 0 as a
    // new buffer.
    if (buffer == 0) {
        alGenBuffers(1, &buffer);
        Check("alGenBuffers");
        const std::string samples = clip.ReadSamples();
        DriverChecks::RequireMemory(samples.data(), samples.size(), "alBufferData");
        // OpenAL copies the samples, so the string may go at the end of this block.
        alBufferData(buffer, clip.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size()), clip.sampleRate);
        Check("alBufferData");
    }
    ALuint voice = NO_VOICE;
    alGenSources(1, &voice);
    if (voice == NO_VOICE) {
        // Left unread, the error would be pinned on the next checked call.
        alGetError(); // All the voices are in use, which is no fault.
        return NO_VOICE;
    }
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(voice, AL_LOOPING, isLooping);
    alSourcef(voice, AL_SEC_OFFSET, static_cast<float>(fromSeconds));
    Check("alSourcei and alSourcef, setting up a voice");
    SetGain(voice, gain);
    alSourcePlay(voice);
    Check("alSourcePlay");
    return voice;
}

void AudioDevice::SetGain(Voice voice, float gain) {
    alSourcef(voice, AL_GAIN, gain);
    Check("alSourcef(AL_GAIN)");
}

void AudioDevice::Stop(Voice voice) {
    alSourceStop(voice);
    alDeleteSources(1, &voice);
    Check("alDeleteSources");
}

void AudioDevice::Render(int frames, std::vector<int16_t>& samples) {
    const size_t start = samples.size();
    // A stereo frame is two samples, so 735 frames add 1,470 values.
    samples.resize(start + 2 * frames);
    if (frames <= 0)
        return;
    DriverChecks::RequireMemory(samples.data() + start, 2 * frames * sizeof(int16_t), "alcRenderSamplesSOFT");
    alcRenderSamplesSOFT(static_cast<ALCdevice*>(m_Device), samples.data() + start, frames);
}

} // namespace Engine
