#pragma once

#include "engine/base/Geometry.h"

#include <string>
#include <string_view>

namespace Engine {

/// One texture of the atlas.
using PageId = uint16_t;

/// Distances in from the four sides of a rectangle.
struct Border {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Border&) const = default;
};

/// What the atlas knows of a sprite.
struct SpriteInfo {
    std::string name;
    PageId page = 0;
    Rect uv;
    Vec2 size{100, 100};
    Border border;
};

/// A picture of the baked atlas, named "folder/file" after its source in assets/art. It is a handle, cheap to copy
/// and good while the world that made it runs. The empty sprite is plain white; an unknown name is logged once and
/// draws nothing.
class Sprite {
public:
    Sprite() = default;
    Sprite(std::string_view name);
    Sprite(const char* name) : Sprite(std::string_view(name)) {}
    Sprite(const std::string& name) : Sprite(std::string_view(name)) {}

    const std::string& Name() const { return Info().name; }
    /// The native size in canvas units.
    Vec2 Size() const { return Info().size; }
    /// The nine-slice border in canvas units; all zero for a plain picture.
    const Border& GetBorder() const { return Info().border; }
    PageId Page() const { return Info().page; }
    /// Texture coordinates: `Min()` is that of the picture's bottom-left corner, and the height is negative.
    const Rect& Uv() const { return Info().uv; }

    explicit operator bool() const { return m_Info != nullptr; }
    bool operator==(const Sprite&) const = default;

private:
    const SpriteInfo& Info() const;

    const SpriteInfo* m_Info = nullptr;
};

/// A sprite is written in configuration files as its name.
std::string ToText(const Sprite& sprite);
bool FromText(std::string_view text, Sprite& sprite);

} // namespace Engine
