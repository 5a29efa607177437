/*
 * Reads colours from hexadecimal text, and packs their channels into one integer.
 */
#include "engine/base/Color.h"

#include "engine/base/Math.h"

#include <charconv>

namespace Engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#'))
        return std::nullopt;
    text.remove_prefix(1);
    uint32_t digits = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), digits, 16);
    // Refuses text without digits, with anything after them, or with a number beyond 32 bits.
    if (error != std::errc() || end != text.end())
        return std::nullopt;
    switch (text.size()) {
    // A single digit counts as if written twice: 8 / 15 equals 0x88 / 255.
    case 3: return Color{(digits >> 8) / 15.f, (digits >> 4 & 15) / 15.f, (digits & 15) / 15.f};
    case 6: return Hex(digits);
    case 8: return Hex(digits >> 8, (digits & 255) / 255.f);
    default: return std::nullopt;
    }
}

uint32_t Color::Packed() const {
    // Adding a half rounds to the nearest byte, so 0.5 becomes 128.
    const auto byte = [](float channel) { return static_cast<uint32_t>(Clamp01(channel) * 255 + 0.5f); };
    return byte(r) | byte(g) << 8 | byte(b) << 16 | byte(a) << 24;
}

} // namespace Engine
