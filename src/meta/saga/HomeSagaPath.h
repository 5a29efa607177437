#pragma once

#include "meta/map/BaseSagaPath.h"

namespace Vorn::SagaMap {

class SagaScenery;

/// Ten levels of the home map, in the landscape that their place in the saga calls for.
class HomeSagaPath : public BaseSagaPath {
public:
    /// The road that leads up to level 1.
    Ref<Image> lineHeader;
    Ref<Image> background;
    Ref<SagaScenery> scenery;

    void SetData(int scrollIndex) override;
    void SetHeader(bool isActive) override;
    /// The saga has no end.
    void SetFooter(bool /*isActive*/) override {}
};

} // namespace Vorn::SagaMap
