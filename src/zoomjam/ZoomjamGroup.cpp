/*
 * Turns a level number and the player's game mode into a level file, and has ZoomjamLevel build a
 * board from its text. SetNewLevel clears the old board first, then the method for the mode
 * switches on its mechanics in zoomjamElements and settles a path. That order matters, because
 * ZoomjamLevel plans the board with whatever zoomjamElements holds at that moment, and clearing
 * empties it. The shared SpawnLevel reads the file, and the cars controller is started by a
 * callback once the board stands.
 */
#include "zoomjam/ZoomjamGroup.h"

#include "core/random/MathHelper.h"
#include "core/random/RandomPro.h"
#include "engine/base/Log.h"
#include "engine/platform/Resources.h"
#include "zoomjam/ZoomjamData.h"
#include "zoomjam/board/ZoomjamLevel.h"
#include "zoomjam/choice/ZoomjamGroupConfig.h"
#include "zoomjam/rules/CarsController.h"

#include <fmt/format.h>

namespace Vorn::Zoomjam {
namespace {

constexpr char HARD_FOLDER[] = "challengehard";
constexpr char CRAZY_FOLDER[] = "challengesuperhard";
// In challenge version 2, levels up to and including this one come from the alternative folder.
constexpr int LAST_ALTERNATIVE_CHALLENGE = 5;
/// The daily challenge has files of its own for these first days, and borrows from the ladders after them.
constexpr int OWN_DAILY_DAYS = 4;
constexpr int LEVELS_PER_DAY = 3;
// Rescue levels past the tenth repeat between this level and RESCUE_LEVELS, which leaves the first
// out of the loop.
constexpr int RESCUE_LOOP_START = 2;
constexpr int RESCUE_LEVELS = 10;

std::string LoadLevelText(const std::string& path) {
    std::optional<std::string> text = Resources::FindText(path);
    if (!text)
        throw LevelError("The level file is missing");
    // The explicit move is needed: `*text` is not a plain local variable, so returning it without
    // one would copy the whole text.
    return std::move(*text);
}

std::string_view FileName(std::string_view path) {
    // "levels-csv/L12" gives "L12". Without a slash, rfind returns npos, npos + 1 wraps to 0, and
    // the whole path comes back. The result points into `path`, which must outlive it.
    return path.substr(path.rfind('/') + 1);
}

/// Runs `read` on a level file's text, and puts the file's path in front of any complaint.
void ReadLevelFile(const std::string& path, const std::function<void(const std::string& text)>& read) {
    try {
        // Loading happens inside the try, so a missing file is reported with its path too, as in
        // "levels-rescue/L3: The level file is missing". A LevelError thrown by `read` itself gets
        // the same treatment.
        read(LoadLevelText(path));
    } catch (const LevelError& error) {
        throw LevelError(path + ": " + error.what());
    }
}

} // namespace

void ZoomjamGroup::SetNewLevel(int level) {
    zoomjamData->OnNewGame();
    ClearCurrentLevel();
    switch (PlayerData().currentGameMode) {
    case GameMode::Normal: return SpawnNormalLevel(level);
    case GameMode::ChallengeHard: return SpawnLevelHard(level);
    case GameMode::ChallengeCrazy: return SpawnLevelCrazy(level);
    case GameMode::DailyChallenge: return SpawnLevelDailyChallenge(level);
    case GameMode::Rescue: return SpawnLevelRescue(level);
    // Escape builds nothing here; the old board is already gone by now.
    case GameMode::Escape: return;
    }
}

void ZoomjamGroup::ClearCurrentLevel() {
    // Must run before the root is destroyed below, because it takes the reusable tiles out of the
    // old board.
    zoomjamLevel->OnClearLevel();
    zoomjamData->OnClearLevel();
    zoomjamElements.Clear();
    m_CurrentResource.clear();
    for (Node* child : GetNode().Children()) {
        // Matches the name that ZoomjamLevel::SpawnLevel gives its root. The node of spare tiles
        // has another name, and so survives from board to board.
        if (child->Name().find("Level_") != std::string::npos) {
            // Destruction waits for the end of the frame, so the old board is switched off to
            // vanish at once.
            child->SetActive(false);
            child->Destroy();
        }
    }
}

int ZoomjamGroup::GetMovedCount() {
    return carsController->GetMovedCount();
}

int ZoomjamGroup::GetCountCarOut() {
    return CarsController::GetCountCarOut();
}

bool ZoomjamGroup::MakeReadyAhead() {
    return zoomjamLevel->MakeReadyAhead();
}

void ZoomjamGroup::SpawnLevel(int level, const std::string& pathResource) {
    ReadLevelFile(pathResource, [&](const std::string& text) {
        zoomjamLevel->SpawnLevel(GetDataLevelFromCsv(text), FileName(pathResource), level,
                                 [this] { carsController->OnSpawnLevel(); });
    });
    // Reached only if neither reading nor building threw; after a failure the path stays as
    // ClearCurrentLevel left it, empty.
    m_CurrentResource = pathResource;
}

void ZoomjamGroup::SpawnFrom(std::string_view folder, int level) {
    SpawnLevel(level, fmt::format("{}/L{}", folder, level));
}

void ZoomjamGroup::SpawnNormalLevel(int level) {
    const auto [number, isLevelBoss] = ZoomjamGroupConfig::CalculateLevelBasedOnType(level);
    ZoomjamGroupConfig::DetermineStrategy()->SetNewLevel(number, isLevelBoss);
}

void ZoomjamGroup::SpawnCustomLevelDifficultyV3(int index) {
    // The two zeros are fixed text, not padding: 3 gives "L003" and 12 gives "L0012".
    SpawnLevel(index, fmt::format("levels-difficulty-v3/L00{}", index));
}

void ZoomjamGroup::SpawnLevelHard(int level) {
    SpawnChallenge(level, HARD_FOLDER, "challengehardV2");
}

void ZoomjamGroup::SpawnLevelCrazy(int level) {
    // Both folders are the same, so the version does not change the path here; version 2 still
    // reads the extras of the file.
    SpawnChallenge(level, CRAZY_FOLDER, CRAZY_FOLDER);
}

void ZoomjamGroup::SpawnChallenge(int level, std::string_view baseResource, std::string_view altResource) {
    const std::optional<std::string> path = GetChallengePathResource(level, baseResource, altResource);
    zoomjamElements.Add({ZoomjamElement::Pedestrian, ZoomjamElement::Obstacle});
    if (!path)
        return;
    // Version 2 reads the file twice. The extras have to be applied first, since the mechanics
    // they add decide how SpawnLevel plans the board.
    if (GetGame().challengeModeVersion == 2)
        ReadLevelFile(*path, DetectAdditionalData);
    SpawnLevel(level, *path);
}

std::optional<std::string> ZoomjamGroup::GetChallengePathResource(int level, std::string_view baseResource,
                                                                  std::string_view altResource) {
    const int version = GetGame().challengeModeVersion;
    if (version != 1 && version != 2)
        return std::nullopt;
    // For the hard ladder, version 2 reads level 5 from "challengehardV2/L5" and level 6 from
    // "challengehard/L6"; version 1 stays with the base folder throughout.
    const bool isAlternative = version == 2 && level <= LAST_ALTERNATIVE_CHALLENGE;
    return fmt::format("{}/L{}", isAlternative ? altResource : baseResource, level);
}

void ZoomjamGroup::DetectAdditionalData(std::string_view csv) {
    const LevelExtras extras = ReadLevelExtras(csv);
    // A countdown of zero or less leaves the value in ZoomjamData as it was.
    if (extras.timeCountdown > 0)
        GetZoomjamData().timeCountdown = extras.timeCountdown;
    ZoomjamElements().Add(extras.elements);
}

void ZoomjamGroup::SpawnLevelDailyChallenge(int level) {
    zoomjamElements.Add({ZoomjamElement::BarrierV2, ZoomjamElement::Pedestrian, ZoomjamElement::Obstacle});
    const int day = PlayerData().dailyChallengeCount;
    // Days count from 1: day 1 takes files 1 to 3, and level 3 of day 4 takes 3 + 3 * 3 = 12.
    if (day <= OWN_DAILY_DAYS)
        return SpawnFrom("levels-daily-challenge", level + LEVELS_PER_DAY * (day - 1));
    // Seeding with level and day lets a replay draw the same file again: level 2 of day 5 uses the
    // seed 7. The order of the two draws is part of the result, so swapping them would change the
    // files.
    RandomPro random(level + day);
    const int pick = random.RangeFromTo(1, CHALLENGE_LEVELS);
    SpawnFrom(random.BinaryChoice() ? HARD_FOLDER : CRAZY_FOLDER, pick);
}

void ZoomjamGroup::SpawnLevelRescue(int level) {
    zoomjamElements.Add(ZoomjamElement::Rescue);
    if (level > RESCUE_LEVELS)
        level = MathHelper::RepeatInt(RESCUE_LOOP_START, RESCUE_LEVELS, level);
    SpawnFrom("levels-rescue", level);
}

void ZoomjamGroup::TestSpawnLevel() {
    if (levelTest.empty())
        return Log::Error("null levelTest");
    ReadLevelFile(levelTest, [this](const std::string& text) {
        const LevelGrid grid = GetDataLevelFromCsv(text);
        DebugLog(grid, "TestSpawnLevel");
        // The empty action keeps the cars controller out of it. Unlike SetNewLevel, this neither
        // clears an earlier board nor records the path in m_CurrentResource.
        zoomjamLevel->SpawnLevel(grid, FileName(levelTest), 0, {});
    });
}

void ZoomjamGroup::DebugLog(const LevelGrid& grid, std::string_view label) {
    Log::Info("{} BEGIN:", label);
    for (const std::vector<std::string>& row : grid)
        Log::Info("{}", fmt::join(row, ","));
    Log::Info("{} END", label);
}

} // namespace Vorn::Zoomjam
