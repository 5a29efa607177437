#pragma once

#include "meta/collection/BaseLevelCollectionItem.h"

namespace Vorn::LevelCollection {

/// A stretch of a challenge map, which has scenery of its own wherever it is shown.
class ChallengeLevelCollectionPath : public BaseLevelCollectionPath {
public:
    std::vector<Ref<Image>> props;
    /// Dealt out to the props in turn, all along the map.
    std::vector<Sprite> propSprites;

    void SetData(int scrollIndex) override {
        BaseLevelCollectionPath::SetData(scrollIndex);
        size_t turn = scrollIndex * props.size();
        for (Image* prop : props)
            prop->SetSprite(propSprites[turn++ % propSprites.size()]);
    }
};

} // namespace Vorn::LevelCollection
