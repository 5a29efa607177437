/*
 * Paints a vehicle's mesh and finds its tap box. Painting does nothing without a renderer, but
 * GetBoxCollider needs one.
 */
#include "zoomjam/vehicle/CarSkin.h"

#include "core/config/GameConfig.h"
#include "core/config/ListMaterialConfig.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "zoomjam/board/ZoomjamLevelConfig.h"

namespace Vorn::Zoomjam {

BoxCollider& CarSkin::GetBoxCollider() {
    // Looked up on the first call and kept, so later calls skip the component search.
    if (!m_BoxCollider)
        m_BoxCollider = m_MeshRenderer->GetNode().Get<BoxCollider>();
    return *m_BoxCollider;
}

void CarSkin::RandomCarColor(int seed) {
    if (m_MeshRenderer && isRandomColor)
        SetColor(GetZoomjamLevelConfig().GetCarMaterials().GetRandom(seed));
}

void CarSkin::SetColor(const Material& material) {
    if (m_MeshRenderer)
        m_MeshRenderer->SetMaterial(material);
}

} // namespace Vorn::Zoomjam
