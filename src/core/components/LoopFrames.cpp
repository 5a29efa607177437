/*
 * Steps through a list of pictures at a set rate, writing to whichever of the two renderers Start
 * found on the node.
 */
#include "core/components/LoopFrames.h"

#include "engine/canvas/Image.h"
#include "engine/render/effects/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace Vorn {

void LoopFrames::Start() {
    m_SpriteRenderer = GetNode().Get<SpriteRenderer>();
    m_Image = GetNode().Get<Image>();
}

void LoopFrames::Update() {
    // The allowance keeps rounding from stretching a picture by a whole frame.
    if (listFrames.empty() || (Time::Now() - m_LastTime) * fps < 0.9999)
        return;
    m_LastTime = Time::Now();
    // m_Count holds the next index and may equal the list's size: with three pictures, 3 wraps to
    // 0. The remainder also keeps the index valid if the list is swapped for a shorter one.
    const size_t index = m_Count % listFrames.size();
    m_Count = index + 1;
    if (m_SpriteRenderer)
        m_SpriteRenderer->sprite = listFrames[index];
    if (m_Image)
        m_Image->SetSprite(listFrames[index]);
}

} // namespace Vorn
