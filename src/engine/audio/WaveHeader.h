#pragma once

#include <array>
#include <cstdint>

namespace Engine {

/// The start of a 16-bit PCM wave file with no other chunks, as it lies on a little-endian machine.
struct WaveHeader {
    using Tag = std::array<char, 4>;

    WaveHeader(uint16_t channels, uint32_t sampleRate, uint32_t dataBytes)
        : fileBytes(dataBytes + 36), channels(channels), sampleRate(sampleRate),
          bytesPerSecond(sampleRate * channels * 2), bytesPerFrame(channels * 2), dataBytes(dataBytes) {}

    bool operator==(const WaveHeader&) const = default;

    Tag riff{'R', 'I', 'F', 'F'};
    uint32_t fileBytes;
    Tag wave{'W', 'A', 'V', 'E'};
    Tag format{'f', 'm', 't', ' '};
    uint32_t formatBytes = 16;
    uint16_t encoding = 1;
    uint16_t channels;
    uint32_t sampleRate;
    uint32_t bytesPerSecond;
    uint16_t bytesPerFrame;
    uint16_t bitsPerSample = 16;
    Tag data{'d', 'a', 't', 'a'};
    uint32_t dataBytes;
};

static_assert(sizeof(WaveHeader) == 44);

} // namespace Engine
