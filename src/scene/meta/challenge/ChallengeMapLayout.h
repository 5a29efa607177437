#pragma once

#include "meta/challenge/ChallengeLadder.h"
#include "scene/kit/Element.h"

namespace Vorn {

namespace LevelCollection {
class ChallengeLevelCollectionScroller;
}

/// The ladder's map, switched off, over the whole of the view. It clips nothing, and runs on below the view.
LevelCollection::ChallengeLevelCollectionScroller&
AddChallengeMap(Kit::Element view, LevelCollection::ChallengeLevelCollectionItemType type);

} // namespace Vorn
