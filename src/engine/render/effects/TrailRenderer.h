#pragma once

#include "engine/base/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/space/SceneGraphic.h"

#include <vector>

namespace Engine {

/// A ribbon along the way that its node has lately come, lying flat on the scene's ground.
class TrailRenderer : public SceneGraphic {
public:
    /// A node that gets further than this in one frame was put there, and leaves no trail on the way.
    static constexpr float JUMP_DISTANCE = 1.5f;

    /// Stretched over the ribbon, with its top edge at the node.
    Sprite sprite;
    Color color;
    /// How long a piece of the ribbon lasts.
    float seconds = 0.4f;
    float width = 0.5f;
    /// The width at the far end, as a share of `width`.
    float endWidth = 1;

    bool HasQuads() const override { return m_Points.size() > 1; }
    void AddQuads(QuadPass& pass, const View& view) override;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    struct Point {
        Vec3 position;
        float age;
    };

    /// Oldest first; the last follows the node.
    std::vector<Point> m_Points;
};

} // namespace Engine
