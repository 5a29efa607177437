#pragma once

#include "core/Vorn.h"
#include "engine/canvas/Image.h"

namespace Vorn::SagaMap {

/// A stretch of the road between two heights: its sprite, repeated along the course. The node's origin must be the
/// middle of the path's bottom edge.
class RoadStrip : public Image {
public:
    RoadStrip(float fromY, float toY) : m_FromY(fromY), m_ToY(toY) {}

protected:
    void BuildMesh(UIMesh& mesh, const Rect& rect) override;

private:
    float m_FromY;
    float m_ToY;
};

} // namespace Vorn::SagaMap
