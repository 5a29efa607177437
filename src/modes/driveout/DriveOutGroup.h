#pragma once

#include "core/flow/BoardGroup.h"
#include "engine/scene/Template.h"

namespace Engine {
class Camera;
}

namespace Vorn::DriveOut {

class Car;
class DriveOutLevel;

/// The roundabout that is the saga's first level: builds it, clears it, and holds its camera.
class DriveOutGroup : public BoardGroup {
public:
    Ref<Camera> mainCamera;
    Template<DriveOutLevel> templateDriveOutLevel;
    Template<> templateCarOutParticle;
    Ref<DriveOutLevel> driveOutLevel;
    /// The level that `TestSpawnLevel` builds.
    int m_Level = 1;

    void LocateGroup() override { Pool::Set(this); }
    void SetNewLevel(int level) override;
    void ClearCurrentLevel() override;
    int GetMovedCount() override;
    int GetCountCarOut() override;

    /// A burst where the car is, gone after a second.
    void SpawnParticle(const Car* car);

    /// The only way to the bigger roundabouts, which the saga does not use.
    void TestSpawnLevel();

private:
    void SpawnLevel(int level);
};

} // namespace Vorn::DriveOut
