#pragma once

#include "meta/map/BaseSagaPath.h"

namespace Vorn::LevelCollection {

/// A level of a side mode's map, and a path of such levels.
class BaseLevelCollectionItem : public SagaMap::BaseSagaPathItem {};
class BaseLevelCollectionPath : public SagaMap::BaseSagaPath {};

} // namespace Vorn::LevelCollection
