/*
 * Decodes image bytes from memory into a Picture through stb_image.
 */
#include "engine/render/Picture.h"

#include <memory>
#include <stb/stb_image.h>

namespace Engine {

std::optional<Picture> Picture::Decode(std::string_view bytes) {
    constexpr int CHANNELS = 4;
    Picture picture;
    // The deleter frees stb's buffer on every path, after the pixels are copied.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                              &picture.width, &picture.height, nullptr, CHANNELS),
        stbi_image_free);
    if (!pixels)
        return std::nullopt;
    // Starting from size_t keeps the byte count from overflowing int.
    picture.pixels.assign(pixels.get(), pixels.get() + size_t{CHANNELS} * picture.width * picture.height);
    return picture;
}

} // namespace Engine
