#pragma once

#include "core/GameBehaviour.h"

namespace Vorn {

/// A rounded corner of a verge tile's kerb. It brings the kerb along both its sides with it, and gives up one of them
/// for a short link when the next corner is rounded too.
class RoadCorner : public GameBehaviour {
public:
    Ref<Node> linkQuarter;
    Ref<Node> linkBorder;
    std::array<Ref<Node>, 2> disableBorders;

    void Init();
    /// Back to how it was made: with both kerbs and without the link.
    void Reset();
};

} // namespace Vorn
