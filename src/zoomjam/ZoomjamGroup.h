#pragma once

#include "core/flow/BoardGroup.h"
#include "zoomjam/grid/LevelReader.h"

#include <optional>

namespace Engine {
class Camera;
}

namespace Vorn::Zoomjam {

class CarsController;
class ZoomjamData;
class ZoomjamLevel;

/// The road board's environment. It decides which file a level reads and which mechanics are on in it, has the board
/// built under its own node and clears it again.
///
/// A file that is missing or makes no board throws LevelError, which names it, before anything is built.
class ZoomjamGroup : public BoardGroup {
public:
    /// The path of the file that TestSpawnLevel builds.
    std::string levelTest;
    Ref<Camera> mainCamera;
    Ref<ZoomjamLevel> zoomjamLevel;
    Ref<ZoomjamData> zoomjamData;
    Ref<CarsController> carsController;
    ZoomjamElementSet zoomjamElements;
    /// The view as it was fitted to the board.
    Vec2 cameraSensorSize{0};
    Vec3 camPos{0};

    void LocateGroup() override { Pool::Set(this); }
    void SetNewLevel(int level) override;
    void ClearCurrentLevel() override;
    int GetMovedCount() override;
    int GetCountCarOut() override;
    bool MakeReadyAhead() override;

    /// `level` seeds the vehicles' colours.
    void SpawnLevel(int level, const std::string& pathResource);
    void SpawnLevel(int level) { SpawnFrom("levels-csv", level); }
    void SpawnCustomLevelObstacle(int level) { SpawnFrom("levels-obstacle-custom", level); }
    void SpawnCustomLevelBarrier(int level) { SpawnFrom("levels-barrier", level); }
    void SpawnCustomLevelBarrierV2(int level) { SpawnFrom("levels-barrier-v2", level); }
    void SpawnCustomLevelDifficultyV2(int level) { SpawnFrom("levels-difficulty-v2", level); }
    void SpawnCustomLevelTrain(int level) { SpawnFrom("levels-train", level); }
    void SpawnCustomLevelNewMechanic(int level) { SpawnFrom("levels-new-mechanic", level); }
    void SpawnCustomLevelDifficultyV3(int index);
    void SpawnCustomLevelRemoteStuckPoint(int level) { SpawnLevel(level, "levels-remote/LRemote"); }
    void SpawnLevelHard(int level);
    void SpawnLevelCrazy(int level);
    void SpawnLevelDailyChallenge(int level);
    void SpawnLevelRescue(int level);

    /// Nothing for a challenge variant that has no levels.
    static std::optional<std::string> GetChallengePathResource(int level, std::string_view baseResource,
                                                               std::string_view altResource);
    /// Applies the countdown and the mechanics that the last line of a challenge file asks for.
    static void DetectAdditionalData(std::string_view csv);

    /// The file that the board was built from; empty when there is no board.
    const std::string& CurrentResource() const { return m_CurrentResource; }

    std::string TweenCameraID() const { return "TweenCameraID" + GetNode().Name(); }
    void CacheCameraData(Vec2 sensorSize, Vec3 position);
    /// Closes in on an object, until UndoZoom or the next level.
    void ZoomIn(const Node& target);
    void ZoomIn(const Component& target) { ZoomIn(target.GetNode()); }
    void UndoZoom() override;

    /// Builds `levelTest` without handing it to the rules.
    void TestSpawnLevel();
    static void DebugLog(const LevelGrid& grid, std::string_view label);

private:
    void SpawnFrom(std::string_view folder, int level);
    void SpawnChallenge(int level, std::string_view baseResource, std::string_view altResource);
    void SpawnNormalLevel(int level);

    std::string m_CurrentResource;
};

} // namespace Vorn::Zoomjam
