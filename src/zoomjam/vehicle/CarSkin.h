#pragma once

#include "core/GameBehaviour.h"

namespace Engine {
class BoxCollider;
class MeshRenderer;
struct Material;
} // namespace Engine

namespace Vorn::Zoomjam {

/// A vehicle's body and its paint.
class CarSkin : public GameBehaviour {
public:
    /// Off for a vehicle that keeps the colours it was built with.
    bool isRandomColor = true;
    Ref<MeshRenderer> m_MeshRenderer;

    MeshRenderer* GetMeshRenderer() const { return m_MeshRenderer; }
    /// The box on the renderer's node, to which taps are measured.
    BoxCollider& GetBoxCollider();

    /// One of the current car's colours, always the same for one seed.
    void RandomCarColor(int seed);
    void SetColor(const Material& material);

private:
    Ref<BoxCollider> m_BoxCollider;
};

} // namespace Vorn::Zoomjam
