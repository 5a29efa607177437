#pragma once

#include "core/GameBehaviour.h"
#include "engine/canvas/Image.h"

#include <vector>

namespace Vorn {
struct MapTheme;
}

namespace Vorn::SagaMap {

/// The buildings, water and plants on both sides of a path's road. It redraws a fixed stock of pictures, anchored to
/// the middle of the path's bottom edge, and lets the plants sway.
class SagaScenery : public GameBehaviour {
public:
    /// The hanging edge of the next path's ground.
    Ref<Image> edge;
    /// In drawing order.
    std::vector<Ref<Image>> props;

    /// A path always gets the same scenery.
    void Dress(int pathIndex);

protected:
    void Update() override;

private:
    static const MapTheme& ThemeOf(int pathIndex);

    std::vector<Node*> m_Swaying;
};

} // namespace Vorn::SagaMap
