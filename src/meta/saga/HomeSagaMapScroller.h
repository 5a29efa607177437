#pragma once

#include "meta/map/BaseSagaMapScroller.h"

namespace Vorn::SagaMap {

/// The map under the home screen. It opens where it was last time, then glides on to the player's level.
class HomeSagaMapScroller : public BaseSagaMapScroller {
public:
    struct JumpInfo {
        int trueIndex;
        float cellOffset;
    };

    void SetLevelProgress(int currentLevel, int maxUnlockLevel, int maxLevelNeedToShow) override;
    void JumpToLevelProgress() override;
    JumpInfo GetJumpInfo(int level);

    float GetCellViewSize(int dataIndex) override;

protected:
    void LateUpdate() override;

private:
    Routine GlideToCurrentLevel();
};

} // namespace Vorn::SagaMap
