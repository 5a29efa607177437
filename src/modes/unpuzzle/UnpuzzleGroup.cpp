/*
 * Maps the player's level to a level file and replaces the board with it. The excluded files are
 * left out of a cached list, from which a second keeps the files for the loop; SetNewLevel picks
 * from these two, and SpawnLevel clears the old board, reads the file and hands it to the level.
 */
#include "modes/unpuzzle/UnpuzzleGroup.h"

#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "engine/platform/Resources.h"
#include "modes/unpuzzle/UnpuzzleCarsController.h"
#include "modes/unpuzzle/UnpuzzleLevel.h"

#include <algorithm>

namespace Vorn::Unpuzzle {

using Numbers = std::vector<int>;

const Numbers& UnpuzzleGroup::ListExcludedLevels() {
    // Malformed JSON gives an empty list, so no file is skipped.
    return *SingleCreateIfNotExist<Numbers>(
        "LevelsExcluded", [this] { return FromJson<Numbers>(jsonExcludedLevels).value_or(Numbers()); });
}

const Numbers& UnpuzzleGroup::ListLevelsNormal() {
    return *SingleCreateIfNotExist<Numbers>("LevelsNormal", [this] {
        Numbers files;
        for (int file = 1; file <= LEVEL_MAX_FROM_JSON; ++file)
            if (std::ranges::count(ListExcludedLevels(), file) == 0)
                files.push_back(file);
        return files;
    });
}

const Numbers& UnpuzzleGroup::ListLevelsNormalLoop() {
    return *SingleCreateIfNotExist<Numbers>("LevelsNormalLoop", [this] {
        Numbers files = ListLevelsNormal();
        std::erase_if(files, [](int file) { return file < LEVEL_START_LOOP; });
        return files;
    });
}

void UnpuzzleGroup::SetNewLevel(int level) {
    if (level <= std::ssize(ListLevelsNormal()))
        return SpawnLevel(ListLevelsNormal().at(level - 1));
    const Numbers& loop = ListLevelsNormalLoop();
    // Without exclusions the loop holds 196 files, 5 to 200, so level 201 gives (201 - 5) % 196 =
    // 0 and file 5. The minimum of 1 turns an empty loop into an out-of-range error rather than a
    // division by zero.
    SpawnLevel(loop.at((level - LEVEL_START_LOOP) % std::max<size_t>(loop.size(), 1)));
}

void UnpuzzleGroup::SpawnLevel(int level) {
    ClearCurrentLevel();
    unpuzzleLevel->SpawnLevel(level, GetLevelData(level), [this] { carsController->OnSpawnLevel(); });
}

const LevelUnpuzzle& UnpuzzleGroup::GetLevelData(int level) {
    const std::string path = GetLevelPath(level);
    const std::optional<std::string> text = Resources::FindText(path);
    if (!text)
        throw AssetError(path, "The level file is missing");
    // The next call overwrites the level that this reference shows.
    return m_LevelUnpuzzle = ReadLevel(*text, path);
}

void UnpuzzleGroup::ClearCurrentLevel() {
    // Goes first, so that tweens stop before their nodes are destroyed.
    unpuzzleLevel->OnClearLevel();
    DestroyChildrenNamed("Level_");
}

void UnpuzzleGroup::LogFindObject() {
    Numbers found{11, 21, 47, 84, 86};
    for (int file = 1; file <= LEVEL_MAX_FROM_JSON; ++file)
        if (const LevelUnpuzzle& level = GetLevelData(file); !FindBrokenRules(level).empty())
            found.push_back(ParseInt(level.Name).value_or(file));
    std::ranges::sort(found);
    Log::Info("{}", ToJson(found));
    Log::Info("{}", found.size());
}

} // namespace Vorn::Unpuzzle
