#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

/// A picture outside the atlas: RGBA bytes, top row first, ready for Gl::Texture::Upload.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    /// From the bytes of a PNG or JPEG file; nothing when they are no picture.
    static std::optional<Picture> Decode(std::string_view bytes);
};

} // namespace Engine
