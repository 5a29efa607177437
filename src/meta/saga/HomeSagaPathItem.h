#pragma once

#include "engine/scene/Routine.h"
#include "meta/map/BaseSagaPathItem.h"

#include <vector>

namespace Engine {
class Skeleton;
}

namespace Vorn::SagaMap {

/// A level on the home map, with its stretch of road and whatever stands there: the player's car, a rescue, a jigsaw
/// piece or the sign of a mechanic.
class HomeSagaPathItem : public BaseSagaPathItem {
public:
    /// Indices into HomeConfig::imageStateSprites.
    static constexpr int LOCKED = 0, CURRENT_PLAY = 1, UNLOCKED = 2, RESCUE = 3;

    Ref<Image> line;
    /// It rests at the origin of its parent, which is on the road at the height `carRestY` of the path.
    Ref<Image> car;
    float carRestY = 0;
    Ref<Node> halo;
    Ref<Image> levelFlag;
    Ref<Text> txtLevelFlag;
    Ref<Image> rescueCar;
    Ref<Image> rescueCarFlag;

    /// Of map version 3.
    Ref<Node> barrier, pedestrian, train;
    Ref<Node> jigsawGiftBoxIcon;
    std::vector<Ref<Skeleton>> barrierSkeletons;

    float JumpOffset() const override { return 1.1f; }
    void SetData(int level) override;
    void SetLevelState(bool isLock, bool isCurrentPlay) override;
    using BaseSagaPathItem::SetLevelState;

protected:
    void Start() override;

private:
    std::string TweenID() const;
    void ShowRescue(bool isCurrentPlay);
    void ShowVersion3(bool isCurrentPlay, bool isRescue);
    Node* Decoration() const;
    void PlayCarAnim();
    Routine DriveUp();
    int LevelsToDrive() const;
    void PlaceCar(float y);
    void OnSkipHomeRescue();

    RoutineHandle m_Drive;
};

} // namespace Vorn::SagaMap
