/*
 * Holds the catalogue of level files and tells with which modes, elements and countdowns each one
 * can be loaded. The catalogue comes from the tables here and from ZoomjamGroupConfig, not from
 * looking at the disk. ListLevelLoads picks the loads by folder, and for saga, ladder and
 * folderless files also by what the text contains. The first load counts as the usual one, which
 * PlanUsualBoard relies on, so the order within these lists matters.
 */
#include "levels/library/LevelFile.h"

#include "zoomjam/choice/ZoomjamGroupConfig.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

namespace Vorn::Levels {
namespace {

using enum ZoomjamElement;

constexpr int LADDER_LEVELS = 74;
// Also the count of files at the start of the hard folder that have a counterpart in the HARD_V2
// folder.
constexpr int HARD_V2_LEVELS = 5;
constexpr int RESCUE_COUNTDOWN = 60;

constexpr LevelFile HAND_MADE[] = {
    {Folder::SAGA, 1},          {Folder::SAGA, 2},          {Folder::SAGA, 3},           {Folder::SAGA, 4},
    {Folder::SAGA, 5},          {Folder::SAGA, 7},          {Folder::SAGA, 9},           {Folder::TRAIN, 9},
    {Folder::OBSTACLE, 1},      {Folder::MOVE_BARRIER, 1},  {Folder::TIMED_BARRIER, 15}, {Folder::NEW_MECHANIC, 13},
    {Folder::NEW_MECHANIC, 39}, {Folder::NEW_MECHANIC, 42}, {Folder::RESCUE, 1},         {Folder::HARD, 1},
    {Folder::HARD, 10},         {Folder::HARD_V2, 1},       {Folder::HARD_V2, 3},
};

// Both ends are included, so FromTo(0, 8) gives nine numbers.
std::vector<int> FromTo(int first, int last) {
    std::vector<int> numbers(last - first + 1);
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

std::vector<int> ToList(std::span<const int> numbers) {
    return {numbers.begin(), numbers.end()};
}

// The order here is the order of ListLevelFiles, and so of the numbers in lists derived from it.
// Exists looks here too, so a number added to a folder can change which loads a saga file gets and
// which file replaces it.
std::vector<std::pair<std::string_view, std::vector<int>>> ListFolders() {
    return {
        {Folder::SAGA, FromTo(1, ZoomjamGroupConfig::LEVEL_MAX_FROM_CSV)},
        {Folder::OBSTACLE, FromTo(1, 4)},
        {Folder::MOVE_BARRIER, FromTo(1, 10)},
        {Folder::TIMED_BARRIER, ToList(ZoomjamGroupConfig::ListLevelReplaceBarrierV2)},
        {Folder::HARDER_TWIN, ToList(ZoomjamGroupConfig::ListLevelDifficultyV2)},
        {Folder::TRAIN, ToList(ZoomjamGroupConfig::ListLevelsTrainTimer)},
        {Folder::NEW_MECHANIC, ToList(ZoomjamGroupConfig::ListLevelsNewMechanic)},
        {Folder::REPLACEMENT, FromTo(0, 8)},
        {Folder::DAILY, FromTo(1, 12)},
        {Folder::RESCUE, FromTo(1, 10)},
        {Folder::HARD, FromTo(1, LADDER_LEVELS)},
        {Folder::HARD_V2, FromTo(1, HARD_V2_LEVELS)},
        {Folder::CRAZY, FromTo(1, LADDER_LEVELS)},
        {Folder::REMOTE, {0}},
    };
}

bool Exists(const LevelFile& file) {
    return std::ranges::any_of(ListFolders(), [&](const auto& folder) {
        return folder.first == file.folder && std::ranges::count(folder.second, file.number) > 0;
    });
}

/// Every variant that switches timed barriers on also sets barrier version 2; those with move-switched barriers, the
/// second challenge variant among them, leave it at 1.
LevelLoad MakeLoad(GameMode mode, ZoomjamElementSet elements, int timeCountdown = 0) {
    return {mode, {elements, elements.Contains(BarrierV2) ? 2 : 1}, timeCountdown};
}

// BarrierV2 has to be added before MakeLoad is called, because MakeLoad derives the barrier
// version from the elements.
LevelLoad MakeTimedSagaLoad(ZoomjamElementSet elements) {
    elements.Add({BarrierV2, Pedestrian});
    return MakeLoad(GameMode::Normal, elements);
}

LevelLoad MakeDailyLoad() {
    return MakeLoad(GameMode::DailyChallenge, {BarrierV2, Pedestrian, Obstacle});
}

// A number with a file in the timed barrier folder skips the timed load, which makes the plain one
// its usual load. Otherwise the timed load comes first, and a text with obstacles gets three loads
// in all: timed, plain and with obstacles.
std::vector<LevelLoad> ListSagaLoads(int number, std::string_view text) {
    std::vector<LevelLoad> loads;
    if (!Exists({Folder::TIMED_BARRIER, number}))
        loads.push_back(MakeTimedSagaLoad({}));
    loads.push_back(MakeLoad(GameMode::Normal, {}));
    if (HoldsCode(text, "O"))
        loads.push_back(MakeLoad(GameMode::Normal, {Obstacle}));
    return loads;
}

/// The first challenge variant and the daily challenge ignore the extras row; the second variant reads it.
std::vector<LevelLoad> ListLadderLoads(const LevelFile& file, std::string_view text) {
    const GameMode mode = file.folder == Folder::CRAZY ? GameMode::ChallengeCrazy : GameMode::ChallengeHard;
    const LevelLoad plain = MakeLoad(mode, {Pedestrian, Obstacle});
    LevelExtras extras = ReadLevelExtras(text);
    extras.elements.Add(plain.rules.elements);
    // The elements of the extras row come on top of the plain ones. The barrier version is set to
    // 1 directly, since MakeLoad would choose 2 if BarrierV2 were among them.
    const LevelLoad withExtras{mode, {extras.elements, 1}, extras.timeCountdown};
    if (file.folder == Folder::HARD_V2)
        return {withExtras};

    std::vector<LevelLoad> loads{plain, MakeDailyLoad()};
    // Hard files 1 to 5 leave the load with extras to their HARD_V2 counterparts. For the others
    // it is added only if the rules differ; a different countdown alone does not count.
    const bool isReplaced = file.folder == Folder::HARD && file.number <= HARD_V2_LEVELS;
    if (!isReplaced && withExtras.rules != plain.rules)
        loads.push_back(withExtras);
    return loads;
}

// Serves files without a folder, so the text itself has to tell what it needs: BR selects
// move-switched barriers instead of timed ones, and RA or RF makes it a rescue. A rescue gets the
// fixed countdown of 60, whatever its extras row says.
LevelLoad MakeFullLoad(std::string_view text) {
    const int timeCountdown = ReadLevelExtras(text).timeCountdown;
    ZoomjamElementSet elements{Obstacle, Pedestrian, Timer, Train, Blind, HoldsCode(text, "BR") ? Barrier : BarrierV2};
    if (!HoldsCode(text, "RA") && !HoldsCode(text, "RF"))
        return MakeLoad(GameMode::Normal, elements, timeCountdown);
    elements.Add(Rescue);
    return MakeLoad(GameMode::Rescue, elements, RESCUE_COUNTDOWN);
}

} // namespace

// The two zeros pad the single-digit replacement numbers to three places, so 7 becomes L007, while
// a saga file 12 is just L12. The remote file's name leaves out its number.
std::string LevelFile::ResourcePath() const {
    if (folder == Folder::REMOTE)
        return fmt::format("{}/LRemote", folder);
    return fmt::format("{}/L{}{}", folder, folder == Folder::REPLACEMENT ? "00" : "", number);
}

bool LevelFile::IsHandMade() const {
    return std::ranges::count(HAND_MADE, *this) > 0;
}

std::vector<LevelFile> ListLevelFiles() {
    std::vector<LevelFile> files;
    for (const auto& [folder, numbers] : ListFolders())
        for (int number : numbers)
            files.push_back({folder, number});
    return files;
}

// Never returns an empty list. Folders not named here, such as those of timed barriers, harder
// twins and replacements, fall through to the timed saga load at the end.
std::vector<LevelLoad> ListLevelLoads(const LevelFile& file, std::string_view text) {
    const std::string_view folder = file.folder;
    if (folder.empty())
        return {MakeFullLoad(text)};
    if (folder == Folder::SAGA)
        return ListSagaLoads(file.number, text);
    if (folder == Folder::HARD || folder == Folder::HARD_V2 || folder == Folder::CRAZY)
        return ListLadderLoads(file, text);
    if (folder == Folder::OBSTACLE)
        return {MakeLoad(GameMode::Normal, {Obstacle})};
    if (folder == Folder::MOVE_BARRIER)
        return {MakeLoad(GameMode::Normal, {Barrier})};
    if (folder == Folder::TRAIN)
        return {MakeTimedSagaLoad({Train})};
    if (folder == Folder::NEW_MECHANIC)
        return {MakeTimedSagaLoad({Train, Blind})};
    if (folder == Folder::DAILY)
        return {MakeDailyLoad()};
    if (folder == Folder::RESCUE)
        return {MakeLoad(GameMode::Rescue, {Rescue}, RESCUE_COUNTDOWN)};
    return {MakeTimedSagaLoad({})};
}

BoardPlan PlanUsualBoard(const LevelFile& file, std::string_view text) {
    return PlanBoard(GetDataLevelFromCsv(text), ListLevelLoads(file, text).front().rules);
}

// Compares the whole first piece of a code, so asking for "T" does not find "TR". The text is
// parsed anew on each call.
bool HoldsCode(std::string_view text, std::string_view objectType) {
    return std::ranges::any_of(GetCellCodes(GetDataLevelFromCsv(text)),
                               [&](const CellCode& code) { return code.pieces.front() == objectType; });
}

// The order of the folders decides: a number found in both gets the timed barrier file.
LevelFile GetShippedSagaFile(int number) {
    for (std::string_view folder : {Folder::TIMED_BARRIER, Folder::NEW_MECHANIC})
        if (Exists({folder, number}))
            return {folder, number};
    return {Folder::SAGA, number};
}

} // namespace Vorn::Levels
