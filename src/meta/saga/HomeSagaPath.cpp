/*
 * Dresses a path by its scroll index, with one fixed background under map version 1.
 */
#include "meta/saga/HomeSagaPath.h"

#include "core/config/GameConfig.h"
#include "core/config/HomeConfig.h"
#include "meta/saga/SagaScenery.h"

namespace Vorn::SagaMap {

void HomeSagaPath::SetData(int scrollIndex) {
    BaseSagaPath::SetData(scrollIndex);
    const HomeConfig& config = *Config().homeConfig;
    const bool hasOneLandscape = GetGame().sagaMapVersion == 1;
    background->SetSprite(hasOneLandscape ? config.imageBackgroundV1 : config.GetBackgroundSprite(scrollIndex));
    scenery->Dress(scrollIndex);
}

void HomeSagaPath::SetHeader(bool isActive) {
    BaseSagaPath::SetHeader(isActive);
    // At level 1 the road up to it takes sprite 1, the one that path items use for road ahead, and
    // from level 2 on sprite 0, for road driven.
    if (isActive)
        lineHeader->SetSprite(Config().homeConfig->imageLineSprites[PlayerData().level < 2 ? 1 : 0]);
}

} // namespace Vorn::SagaMap
