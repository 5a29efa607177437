#include "levels/escape/EscapeGenerator.h"
#include "levels/escape/EscapeLibrary.h"
#include "levels/generator/Curve.h"
#include "levels/generator/LevelGenerator.h"
#include "levels/library/DerivedLists.h"
#include "levels/library/LevelCheck.h"
#include "levels/library/LevelGrade.h"
#include "modes/unpuzzle/UnpuzzleGroup.h"
#include "zoomjam/grid/GridGeometry.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

namespace Vorn::Levels {
namespace {

namespace fs = std::filesystem;
using Words = std::span<const std::string_view>;

constexpr std::string_view USAGE = R"(Run from the project's root.
  levels generate [FOLDER]     write every file that is not hand-made, then the derived lists
  levels lists                 write the derived lists into assets/config
  levels check [FILE...]       list the faults of these files, or of the whole library
  levels solve FILE            grade a file and print the taps that win it, for each way it is loaded
  levels curve FOLDER          print the difficulty of a folder's files
  levels make SEED VEHICLES DEPTH [EXTRA...]
                               print a new level; each EXTRA adds one of: pedestrian, timed-barrier, move-barrier,
                               obstacle, train, blind-box, countdown, ambulance, fire-truck
  levels escape generate       write every Escape file that is not hand-made
  levels escape check          grade every Escape file and list its faults
  levels escape solve NUMBER   print the taps that win an Escape file
)";

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteIfChanged(const fs::path& path, const std::string& text) {
    if (fs::exists(path) && ReadFile(path) == text)
        return;
    fs::create_directories(path.parent_path());
    if (!(std::ofstream(path, std::ios::binary) << text << std::flush))
        throw std::runtime_error("cannot write " + path.string());
}

fs::path PathOf(const LevelFile& file) {
    return fs::path("assets/resources") / (file.ResourcePath() + ".csv");
}

std::string ReadLevel(const LevelFile& file) {
    return ReadFile(PathOf(file));
}

LevelFile Identify(const fs::path& path) {
    const std::string resource = (fs::absolute(path).parent_path().filename() / path.stem()).generic_string();
    for (const LevelFile& file : ListLevelFiles())
        if (file.ResourcePath() == resource)
            return file;
    return {};
}

std::vector<LevelFile> ListFiles(Words folders) {
    std::vector<LevelFile> files = ListLevelFiles();
    std::erase_if(files, [&](const LevelFile& file) { return !folders.empty() && file.folder != folders[0]; });
    if (files.empty())
        throw std::runtime_error(fmt::format("no level folder is named {}", folders[0]));
    return files;
}

bool WriteLists() {
    bool isComplete = true;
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
        isComplete &= isPut;
    }
    return isComplete;
}

void RequireProjectRoot() {
    if (!fs::is_directory("assets"))
        throw std::runtime_error("there is no assets folder here");
}

bool Generate(Words folders) {
    RequireProjectRoot();
    for (const LevelFile& file : ListFiles(folders)) {
        try {
            if (!file.IsHandMade())
                WriteIfChanged(PathOf(file), GenerateLevel(GetRecipe(file), file));
        } catch (const std::runtime_error& error) {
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
    for (const LevelLoad& load : ListLevelLoads(Identify(path), text)) {
        const BoardPlan board = PlanBoard(GetDataLevelFromCsv(text), load.rules);
        const std::optional<Taps> taps = PlanTaps(board);
        fmt::print("{}: {}\n {}", DescribeLoad(load), DescribeGrade(GradeBoard(board)), taps ? "" : " cannot be won");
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
        plans.insert(DescribeRoadPlan(board.roads));
    }
    fmt::print("medians: {} vehicles, depth {}; {} road plans\n", GetMedian(vehicles), GetMedian(depths), plans.size());
    return true;
}

int ToCount(std::string_view word) {
    const int value = ParseWholeNumber(word).value_or(0);
    if (value < 1)
        throw std::runtime_error(fmt::format("{} is not a positive number", word));
    return value;
}

void AddExtra(Recipe& recipe, std::string_view extra) {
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

bool Make(Words words) {
    Recipe recipe;
    recipe.seed = ToCount(words[0]);
    recipe.vehicles = std::min(ToCount(words[1]), LARGEST_BOARD.x * LARGEST_BOARD.y);
    recipe.depth = std::min(ToCount(words[2]), recipe.vehicles);
    for (std::string_view extra : words.subspan(3))
        AddExtra(recipe, extra);
    fmt::print("{}", GenerateLevel(recipe, {}));
    return true;
}

constexpr int ESCAPE_FILES = Unpuzzle::UnpuzzleGroup::LEVEL_MAX_FROM_JSON;

fs::path EscapePath(int number) {
    return fs::path("assets/resources") / (Unpuzzle::GetLevelPath(number) + ".json");
}

Unpuzzle::LevelUnpuzzle ReadEscapeLevel(int number) {
    return Unpuzzle::ReadLevel(ReadFile(EscapePath(number)), EscapePath(number).string());
}

bool GenerateEscape() {
    RequireProjectRoot();
    for (int number = 1; number <= ESCAPE_FILES; ++number)
        if (!Escape::IsHandMade(number))
            WriteIfChanged(EscapePath(number), Escape::WriteLevel(number, Escape::GenerateGrid(number)));
    return true;
}

bool CheckEscape() {
    int faulty = 0;
    Escape::Survey survey;
    for (int number = 1; number <= ESCAPE_FILES; ++number) {
        const Unpuzzle::LevelUnpuzzle level = ReadEscapeLevel(number);
        if (const std::vector<std::string> faults = Escape::FindFaults(level); !faults.empty()) {
            fmt::print("{}: {}\n", EscapePath(number).string(), fmt::join(faults, "; "));
            ++faulty;
            continue;
        }
        const Unpuzzle::Grid& grid = level.Grids.front();
        const Unpuzzle::CarPark park(grid);
        const Unpuzzle::Moves solution = PlanMoves(park).value();
        const Escape::Grade grade = Escape::GradeBoard(park, solution);
        survey.Add(number, grid, solution);
        fmt::print("{:3} {} x {}, {:2} cars, {} free at the start, {} slides, {} presses, {:2} rounds, limit {}\n",
                   number, grid.Width, grid.Height, grade.cars, grade.freeAtStart, grade.slides, grade.presses,
                   grade.rounds, grid.MovesLimit);
    }
    fmt::print("{} faulty; the sound ones: {}\n", faulty, survey.Describe());
    return faulty == 0;
}

bool SolveEscape(int number) {
    constexpr const char* KINDS[] = {"leaves", "slides", "turns"};
    const auto moves = PlanMoves(Unpuzzle::CarPark(ReadEscapeLevel(number).Grids.front()));
    if (!moves)
        throw std::runtime_error("it cannot be won");
    for (const Unpuzzle::Move& move : *moves)
        fmt::print("{} {}\n", DescribeCell(move.cell), KINDS[move.kind]);
    return true;
}

bool Run(std::string_view command, Words words) {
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
    if (command == "escape" && words.size() == 1 && words[0] == "generate")
        return GenerateEscape();
    if (command == "escape" && words.size() == 1 && words[0] == "check")
        return CheckEscape();
    if (command == "escape" && words.size() == 2 && words[0] == "solve")
        return SolveEscape(ToCount(words[1]));
    fmt::print(stderr, "{}", USAGE);
    return false;
}

} // namespace
} // namespace Vorn::Levels

int main(int argc, char** argv) {
    const std::vector<std::string_view> words(argv + std::min(argc, 2), argv + argc);
    try {
        return Vorn::Levels::Run(argc > 1 ? argv[1] : "", words) ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "levels: {}\n", error.what());
        return 1;
    }
}
