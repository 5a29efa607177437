#pragma once

#include "core/Vorn.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Engine {
class Image;
class SpriteRenderer;
} // namespace Engine

namespace Vorn {

/// Cycles through pictures on its node's image or sprite renderer. It never skips one, however long a frame takes.
class LoopFrames : public Component {
public:
    int fps = 60;
    std::vector<Sprite> listFrames;

protected:
    void Start() override;
    void Update() override;

private:
    size_t m_Count = 0;
    Ref<SpriteRenderer> m_SpriteRenderer;
    Ref<Image> m_Image;
    double m_LastTime = 0;
};

} // namespace Vorn
