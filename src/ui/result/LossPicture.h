#pragma once

#include "core/GameBehaviour.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"

namespace Vorn {

/// Shows and says how the level was lost, whenever it is switched on.
class LossPicture : public GameBehaviour {
public:
    Ref<Image> imgLoss;
    /// Hidden after a pedestrian, for whom the panels have a notice of their own.
    Ref<Text> txtLoss;

private:
    void OnEnable() override;
};

} // namespace Vorn
