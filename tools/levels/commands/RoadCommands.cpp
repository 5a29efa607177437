/*
 * Matches a command name and its word count to a function that writes, checks, solves or describes
 * road levels. The files of a command come from ListLevelFiles, and the folder and name in a path
 * tie it back to that list. Generating writes the level files first and then the derived lists,
 * because the lists are worked out from the levels as they stand on disk. A command's bool tells
 * whether it succeeded, while errors that stop it are thrown.
 */
#include "levels/commands/Commands.h"

#include "levels/generator/Curve.h"
#include "levels/generator/LevelGenerator.h"
#include "levels/library/DerivedLists.h"
#include "levels/library/LevelCheck.h"
#include "levels/library/LevelGrade.h"
#include "zoomjam/grid/GridGeometry.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace Vorn::Levels {
namespace {

namespace fs = std::filesystem;

// Relative to the working directory, so it resolves only from the project root.
fs::path PathOf(const LevelFile& file) {
    return fs::path("assets/resources") / (file.ResourcePath() + ".csv");
}

std::string ReadLevel(const LevelFile& file) {
    return ReadFile(PathOf(file));
}

// Only the last directory and the stem count: `x/Foo/12.csv` becomes `Foo/12`, which is compared
// with each ResourcePath. Making the path absolute first gives a bare `12.csv` its parent
// directory. A path that matches no listed file yields a default LevelFile, not an error.
LevelFile Identify(const fs::path& path) {
    const std::string resource = (fs::absolute(path).parent_path().filename() / path.stem()).generic_string();
    for (const LevelFile& file : ListLevelFiles())
        if (file.ResourcePath() == resource)
            return file;
    return {};
}

std::vector<LevelFile> ListFiles(Words folders) {
    std::vector<LevelFile> files = ListLevelFiles();
    // No word keeps the files of every folder; otherwise only the first word is compared.
    std::erase_if(files, [&](const LevelFile& file) { return !folders.empty() && file.folder != folders[0]; });
    if (files.empty())
        throw std::runtime_error(fmt::format("no level folder is named {}", folders[0]));
    return files;
}

bool WriteLists() {
    bool isComplete = true;
    // A list goes into every file for which PutList returns text, so the search does not stop at
    // the first one.
    for (const DerivedList& list : DeriveLists(ReadLevel)) {
        bool isPut = false;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator("assets/config")) {
            if (const auto text = entry.is_regular_file() ? PutList(ReadFile(entry), list) : std::nullopt) {
                WriteIfChanged(entry, *text);
                isPut = true;
            }
        }
        if (!isPut)
            fmt::print(stderr, "no configuration file has the field {}\n", list.field);
        // A list without a home does not end the loop, so one run reports all the missing fields.
        isComplete &= isPut;
    }
    return isComplete;
}

// Even when one folder is named, the lists are derived anew at the end. An error stops the run
// before that, and the levels written so far stay on disk.
bool Generate(Words folders) {
    RequireProjectRoot();
    for (const LevelFile& file : ListFiles(folders)) {
        try {
            if (!file.IsHandMade())
                WriteIfChanged(PathOf(file), GenerateLevel(GetRecipe(file), file));
        } catch (const std::runtime_error& error) {
            // Thrown again only to put the file's name in front of the message.
            throw std::runtime_error(file.ResourcePath() + ": " + error.what());
        }
    }
    return WriteLists();
}

bool Check(Words words) {
    std::vector<fs::path> paths(words.begin(), words.end());
    if (paths.empty())
        std::ranges::transform(ListLevelFiles(), std::back_inserter(paths), PathOf);
    int count = 0;
    for (const fs::path& path : paths) {
        for (const std::string& fault : FindFaults(Identify(path), ReadFile(path))) {
            fmt::print("{}: {}\n", path.string(), fault);
            ++count;
        }
    }
    fmt::print("{} files, {} faults\n", paths.size(), count);
    return count == 0;
}

std::string DescribeGrade(const LevelGrade& grade) {
    return fmt::format("{:2} vehicles, depth {:2}, {} free at the start, {:2} tempting", grade.vehicles, grade.depth,
                       grade.freeAtStart, grade.tempting);
}

std::string DescribeLoad(const LevelLoad& load) {
    std::string text(EnumName(load.mode));
    for (const EnumMember& element : EnumMembers<ZoomjamElement>())
        if (load.rules.elements.Contains(static_cast<ZoomjamElement>(element.value)))
            text += fmt::format(" +{}", element.name);
    return text;
}

bool Solve(const fs::path& path) {
    const std::string text = ReadFile(path);
    bool isWon = true;
    // One file can be loaded under several rules; each load gets its own board and line, and a
    // single load that cannot be won makes the result false.
    for (const LevelLoad& load : ListLevelLoads(Identify(path), text)) {
        const BoardPlan board = PlanBoard(GetDataLevelFromCsv(text), load.rules);
        const std::optional<Taps> taps = PlanTaps(board);
        fmt::print("{}: {}\n {}", DescribeLoad(load), DescribeGrade(GradeBoard(board)), taps ? "" : " cannot be won");
        // A tap is an index into the board's vehicles, printed as the cell where that vehicle
        // starts.
        for (int vehicle : taps.value_or(Taps{}))
            fmt::print(" {}", DescribeCell(board.vehicles[vehicle].gridPos));
        fmt::print("\n");
        isWon &= taps.has_value();
    }
    return isWon;
}

bool PrintCurve(Words folders) {
    std::vector<int> vehicles;
    std::vector<int> depths;
    std::set<std::string> plans;
    for (const LevelFile& file : ListFiles(folders)) {
        const BoardPlan board = PlanUsualBoard(file, ReadLevel(file));
        const LevelGrade grade = GradeBoard(board);
        const Cell size = board.roads.BoardSize();
        fmt::print("{:4} {:2} x {:2}, {}  {}\n", file.number, size.x, size.y, DescribeGrade(grade),
                   std::string(grade.depth, '#'));
        vehicles.push_back(grade.vehicles);
        depths.push_back(grade.depth);
        // The set keeps equal descriptions once, so its size is the number of distinct road plans.
        plans.insert(DescribeRoadPlan(board.roads));
    }
    fmt::print("medians: {} vehicles, depth {}; {} road plans\n", GetMedian(vehicles), GetMedian(depths), plans.size());
    return true;
}

void AddExtra(Recipe& recipe, std::string_view extra) {
    // The table points into the recipe, so a repeated word adds up: `train train` gives two
    // trains. Of two rescue words the last one wins.
    const std::pair<std::string_view, int*> counts[] = {
        {"pedestrian", &recipe.pedestrians}, {"timed-barrier", &recipe.timedBarriers},
        {"obstacle", &recipe.obstacles},     {"move-barrier", &recipe.moveBarriers},
        {"train", &recipe.trains},           {"blind-box", &recipe.blindBoxes},
    };
    if (const auto found = std::ranges::find(counts, extra, [](const auto& count) { return count.first; });
        found != std::end(counts))
        ++*found->second;
    else if (extra == "countdown")
        recipe.hasCountdown = true;
    else if (extra == "ambulance" || extra == "fire-truck")
        recipe.rescueType = extra == "ambulance" ? "RA" : "RF";
    else
        throw std::runtime_error(fmt::format("there is no extra named {}", extra));
}

// Needs at least three words, which RunRoadCommand ensures. The level goes to standard output and
// no file is written.
bool Make(Words words) {
    Recipe recipe;
    recipe.seed = ToCount(words[0]);
    recipe.vehicles = std::min(ToCount(words[1]), LARGEST_BOARD.x * LARGEST_BOARD.y);
    // Depth is capped by the vehicles after their own cap: 30 vehicles with depth 40 gives depth
    // 30.
    recipe.depth = std::min(ToCount(words[2]), recipe.vehicles);
    for (std::string_view extra : words.subspan(3))
        AddExtra(recipe, extra);
    fmt::print("{}", GenerateLevel(recipe, {}));
    return true;
}

} // namespace

// Returns nothing when the name is unknown or the word count does not fit, which keeps that case
// apart from a command that ran and returned false.
std::optional<bool> RunRoadCommand(std::string_view command, Words words) {
    if (command == "generate" && words.size() <= 1)
        return Generate(words);
    if (command == "lists" && words.empty())
        return WriteLists();
    if (command == "check")
        return Check(words);
    if (command == "solve" && words.size() == 1)
        return Solve(words[0]);
    if (command == "curve" && words.size() == 1)
        return PrintCurve(words);
    if (command == "make" && words.size() >= 3)
        return Make(words);
    return std::nullopt;
}

} // namespace Vorn::Levels
