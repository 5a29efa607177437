#pragma once

#include "core/GameBehaviour.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"

namespace Vorn {

/// The sign beside the track for one number of wins, with the banner or the gift that stands there.
class WinStreakCheckpoint : public GameBehaviour {
public:
    void Init(int level);
    /// Takes the look that suits the player's wins.
    void Display();

    std::vector<Ref<Text>> txtLevelCheckpoint;
    Ref<RectTransform> checkpointRect;
    Ref<Node> checkpointUnreached, checkpointPassed, checkpointCurrent, checkpointGiftBox, checkpointFinish;
    Ref<Image> bannerStart, bannerFinish, imgGiftBox;
    int checkpointLevel = 0;
};

} // namespace Vorn
