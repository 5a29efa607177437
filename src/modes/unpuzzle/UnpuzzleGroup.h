#pragma once

#include "core/flow/BoardGroup.h"
#include "modes/unpuzzle/grid/LevelUnpuzzle.h"

namespace Engine {
class Camera;
}

namespace Vorn::Unpuzzle {

class UnpuzzleCarsController;
class UnpuzzleLevel;

/// The Escape mode's board: turns the player's level into a file, has it built, and clears it.
class UnpuzzleGroup : public BoardGroup {
public:
    static constexpr int LEVEL_START_LOOP = 5;
    static constexpr int LEVEL_MAX_FROM_JSON = 200;

    /// The file that `TestSpawnLevel` builds.
    int levelIndex = 1;
    Ref<Camera> mainCamera;
    Ref<UnpuzzleLevel> unpuzzleLevel;
    Ref<UnpuzzleCarsController> carsController;
    /// A JSON array of the files to skip. It is read once.
    std::string jsonExcludedLevels = "[]";

    void LocateGroup() override { Pool::Set(this); }
    /// After the last file, the levels go round from LEVEL_START_LOOP.
    void SetNewLevel(int level) override;
    void ClearCurrentLevel() override;

    const std::vector<int>& ListExcludedLevels();
    const std::vector<int>& ListLevelsNormal();
    const std::vector<int>& ListLevelsNormalLoop();

    /// Both take a file's number. A missing or faulty file throws one error that names it.
    void SpawnLevel(int level);
    const LevelUnpuzzle& GetLevelData(int level);

    void TestSpawnLevel() { SpawnLevel(levelIndex); }
    /// Logs the files that break a rule of the format among five fixed numbers, and then the count.
    void LogFindObject();

private:
    LevelUnpuzzle m_LevelUnpuzzle;
};

} // namespace Vorn::Unpuzzle
