/*
 * Looks a name up in the atlas once, when the sprite is made, and answers later queries from the
 * kept pointer, or from a default SpriteInfo when it is null.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Atlas.h"
#include "engine/scene/Global.h"

namespace Engine {

Sprite::Sprite(std::string_view name) : m_Info(name.empty() ? nullptr : &Global<Atlas>().Find(name)) {}

const SpriteInfo& Sprite::Info() const {
    static const SpriteInfo plainWhite;
    return m_Info ? *m_Info : plainWhite;
}

std::string ToText(const Sprite& sprite) {
    return sprite.Name();
}

bool FromText(std::string_view text, Sprite& sprite) {
    sprite = text;
    return true;
}

} // namespace Engine
