/*
 * Decides which level files the saga uses and which strategy plays them. The obstacle list comes
 * from JSON, and the two lists without obstacles are derived from it by going through the file
 * numbers. The feature flags are read both when a level is typed and when a strategy is chosen, so
 * the two methods must agree on which modes have boss levels.
 */
#include "zoomjam/choice/ZoomjamGroupConfig.h"

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/platform/Resources.h"
#include "zoomjam/choice/LevelStrategies.h"
#include "zoomjam/grid/LevelReader.h"

#include <algorithm>

namespace Vorn {
namespace {

constexpr int BOSS_INTERVAL = 5;

// Runs from first to 784 inclusive, so the result is ascending and free of duplicates; it is empty
// when first is beyond 784.
template <class Test>
std::vector<int> FilesFrom(int first, Test test) {
    std::vector<int> files;
    for (int file = first; file <= ZoomjamGroupConfig::LEVEL_MAX_FROM_CSV; ++file)
        if (test(file))
            files.push_back(file);
    return files;
}

std::vector<int> FilesWithout(int first, const std::vector<int>& excluded) {
    return FilesFrom(first, [&](int file) { return std::ranges::count(excluded, file) == 0; });
}

bool HasPedestrian(int file) {
    // A file that is not found counts as empty text.
    const std::string text = Resources::FindText(fmt::format("levels-csv/L{}", file)).value_or("");
    for (const std::vector<std::string>& row : Zoomjam::GetDataLevelFromCsv(text))
        for (const std::string& cell : row)
            if (cell.find('P') != std::string::npos)
                return true;
    return false;
}

} // namespace

const std::vector<int>& ZoomjamGroupConfig::ListLevelsObstacle() {
    return *SingleCreateIfNotExist<std::vector<int>>("LevelsObstacle", [this] {
        std::vector<int> files;
        ReadJson(jsonLevelsHaveObstacle, files);
        return files;
    });
}

// With files 3 and 5 listed as obstacles, this gives 1, 2, 4, 6 and so on up to 784.
const std::vector<int>& ZoomjamGroupConfig::ListLevelsNormalObstacle() {
    return *SingleCreateIfNotExist<std::vector<int>>("LevelsNormalObstacle",
                                                     [this] { return FilesWithout(1, ListLevelsObstacle()); });
}

const std::vector<int>& ZoomjamGroupConfig::ListLevelsNormalObstacleLoop() {
    return *SingleCreateIfNotExist<std::vector<int>>(
        "LevelsNormalObstacleLoop", [this] { return FilesWithout(LEVEL_START_LOOP, ListLevelsObstacle()); });
}

ZoomjamGroupConfig::TypedLevel ZoomjamGroupConfig::CalculateLevelBasedOnType(int level) {
    if (!GetGame().isHaveObstacle && !GetGame().isHaveBarrierMode)
        return {level, false};
    // Saga level 25 gives 25 / 5 = 5 with no remainder, so it is boss level 5.
    const int bosses = level / BOSS_INTERVAL;
    if (level % BOSS_INTERVAL == 0)
        return {bosses, true};
    return {level - bosses - 1, false};
}

// The first flag that is on wins. The first two are the same flags that CalculateLevelBasedOnType
// tests, so the other two strategies get levels with the boss flag false.
std::unique_ptr<ILevelStrategy> ZoomjamGroupConfig::DetermineStrategy() {
    const Game& game = GetGame();
    if (game.isHaveObstacle)
        return std::make_unique<ObstacleLevelStrategy>();
    if (game.isHaveBarrierMode)
        return std::make_unique<BarrierLevelStrategy>();
    if (game.isHaveBarrierV2Mode)
        return std::make_unique<BarrierV2LevelStrategy>();
    return std::make_unique<NormalLevelStrategy>();
}

void ZoomjamGroupConfig::LogFindLevel() {
    const std::vector<int> found = FilesFrom(1, HasPedestrian);
    Log::Info("{}", ToJson(found));
    Log::Info("{}", found.size());
}

void ZoomjamGroupConfig::Describe(Fields& fields) {
    FIELDS(fields, jsonLevelsHaveObstacle);
}

} // namespace Vorn
