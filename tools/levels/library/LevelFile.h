#pragma once

#include "zoomjam/grid/BoardPlan.h"

#include <functional>

/// The authoring tool for road levels.
namespace Vorn::Levels {

using namespace Zoomjam;

/// The folders of assets/resources that hold road levels.
namespace Folder {
constexpr std::string_view SAGA = "levels-csv";
constexpr std::string_view OBSTACLE = "levels-obstacle-custom";
constexpr std::string_view MOVE_BARRIER = "levels-barrier";
constexpr std::string_view TIMED_BARRIER = "levels-barrier-v2";
constexpr std::string_view HARDER_TWIN = "levels-difficulty-v2";
constexpr std::string_view TRAIN = "levels-train";
constexpr std::string_view NEW_MECHANIC = "levels-new-mechanic";
constexpr std::string_view REPLACEMENT = "levels-difficulty-v3";
constexpr std::string_view DAILY = "levels-daily-challenge";
constexpr std::string_view RESCUE = "levels-rescue";
constexpr std::string_view HARD = "challengehard";
constexpr std::string_view HARD_V2 = "challengehardV2";
constexpr std::string_view CRAZY = "challengesuperhard";
constexpr std::string_view REMOTE = "levels-remote";
} // namespace Folder

/// One of the files that the game can ask for. The default value stands for a file that is not part of the game.
struct LevelFile {
    /// As the game loads it: "levels-csv/L7".
    std::string ResourcePath() const;

    /// The first levels and those that teach a mechanic; the generator leaves them alone.
    bool IsHandMade() const;

    bool operator==(const LevelFile&) const = default;

    std::string_view folder;
    int number = 0;
};

/// Gives a file's text.
using LevelSource = std::function<std::string(const LevelFile&)>;

/// All of them, folder by folder.
std::vector<LevelFile> ListLevelFiles();

/// One way in which the game can load a file.
struct LevelLoad {
    GameMode mode = GameMode::Normal;
    LevelRules rules;
    /// Seconds; 0 for none.
    int timeCountdown = 0;
};

/// One load for each distinct set of mechanics under which some A/B variant's flags can choose the file, starting with
/// that of the shipped flags. A file that is not part of the game is loaded once, with all that it holds switched on.
std::vector<LevelLoad> ListLevelLoads(const LevelFile& file, std::string_view text);

/// The board of the first of those loads.
BoardPlan PlanUsualBoard(const LevelFile& file, std::string_view text);

/// Whether a cell of the level has that first piece.
bool HoldsCode(std::string_view text, std::string_view objectType);

/// The file that stands for saga file `number` under the shipped flags.
LevelFile GetShippedSagaFile(int number);

} // namespace Vorn::Levels
