/*
 * Finds sounds by name and keeps a description of each, made from the file's header at the first
 * request; the samples stay on disk until they are asked for.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/WaveHeader.h"
#include "engine/platform/Resources.h"
#include "engine/scene/Global.h"

#include <cstring>
#include <map>

namespace Engine {
namespace {

struct Clips : std::map<std::string, AudioClip, std::less<>> {};

AudioClip Read(const std::string& path) {
    // Only the header is read now: the music alone is several megabytes.
    const auto [bytes, size] = Resources::LoadStart(path, sizeof(WaveHeader));
    WaveHeader header(0, 0, 0);
    if (size > sizeof header)
        std::memcpy(&header, bytes.data(), sizeof header);
    const auto dataBytes = static_cast<uint32_t>(size - sizeof header);
    // The expected header is rebuilt from the channels, the rate and the real file size, so one
    // comparison checks all the other fields. A file too short to hold samples leaves the zeros in
    // place and fails here too.
    if (header != WaveHeader(header.channels, header.sampleRate, dataBytes) || header.channels > 2 ||
        header.bytesPerSecond == 0)
        throw AssetError(path, "not a whole 16-bit mono or stereo wave file");
    // For example, 88,200 bytes of stereo at 44,100 Hz, which is 176,400 bytes a second, last 0.5
    // seconds.
    return {path, header.channels, static_cast<int>(header.sampleRate), 1.0 * dataBytes / header.bytesPerSecond};
}

} // namespace

const AudioClip* AudioClip::Load(std::string_view name) {
    auto& clips = Global<Clips>();
    auto found = clips.find(name);
    if (found == clips.end())
        found = clips.emplace(name, Read("sounds/" + std::string(name) + ".wav")).first;
    // A map does not move its entries, so the pointer outlasts later loads.
    return &found->second;
}

std::string AudioClip::ReadSamples() const {
    return Resources::Load(path).erase(0, sizeof(WaveHeader));
}

} // namespace Engine
