#pragma once

#include "engine/canvas/Graphic.h"

namespace Engine {

/// A slanted band of light that sweeps over its rectangle again and again while it is enabled, starting as it is
/// enabled. A Mask above it gives it the shape of what it shines on. Between sweeps it draws nothing.
class Shine final : public Graphic {
public:
    Shine();

    float sweepSeconds = 0.7f;
    float restSeconds = 1.8f;

protected:
    void OnEnable() override { m_Time = 0; }
    void Update() override;
    void BuildMesh(UIMesh& mesh, const Rect& rect) override;

private:
    float m_Time = 0;
    float m_Progress = 0;
};

} // namespace Engine
