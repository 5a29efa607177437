#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// A baked sound. Clips belong to the running world, and one name always gives the same clip.
class AudioClip {
public:
    /// From "sounds/<name>.wav"; throws AssetError when that is missing or is not what the baker writes.
    static const AudioClip* Load(std::string_view name);

    /// Interleaved 16-bit samples, read from the file again: a silent game keeps none in memory.
    std::string ReadSamples() const;

    std::string path;
    int channels = 0;
    int sampleRate = 0;
    double seconds = 0;
};

} // namespace Engine
