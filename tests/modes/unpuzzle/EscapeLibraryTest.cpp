#include "EscapeBoard.h"
#include "engine/platform/Resources.h"
#include "levels/escape/EscapeGenerator.h"

#include <algorithm>

namespace Vorn::Unpuzzle {
namespace {

using namespace Levels::Escape;

constexpr int FILES = UnpuzzleGroup::LEVEL_MAX_FROM_JSON;

std::string FileText(int number) {
    return Resources::FindText(GetLevelPath(number)).value();
}

Grid FileGrid(int number) {
    return ReadLevel(FileText(number), GetLevelPath(number)).Grids.front();
}

class EscapeLibrary : public EscapeBoard {
protected:
    void Win(int level) {
        SCOPED_TRACE(level);
        StartLevel(level);
        Run("solve");
        EXPECT_EQ(PlayerData().levelUnpuzzle, level + 1);
        EXPECT_LE(Level().numberOfMoves, MOST_SPARE_MOVES);
    }
};

TEST_F(EscapeLibrary, EveryFileIsSoundAndTheMechanicsAreSpreadOut) {
    int withParking = 0, withHidden = 0, withRotator = 0;
    std::vector<size_t> lateCars;
    std::set<std::vector<int>> boards;
    for (int number = 1; number <= FILES; ++number) {
        const LevelUnpuzzle level = ReadLevel(FileText(number), GetLevelPath(number));
        EXPECT_THAT(FindFaults(level), testing::IsEmpty()) << number;
        EXPECT_EQ(level.Name, std::to_string(number));
        const Grid& grid = level.Grids.front();
        withParking += std::ranges::count(grid.Cells, int(ObjectType::ParkingBlock)) > 0;
        withHidden += std::ranges::max(grid.Numbers) > 0;
        withRotator += !grid.Connections.empty();
        EXPECT_TRUE(boards.insert(grid.Cells).second) << number;
        if (number > 100)
            lateCars.push_back(CarPark(grid).Cars().size());
    }
    EXPECT_GE(std::min({withParking, withHidden, withRotator}), 40);
    std::ranges::sort(lateCars);
    EXPECT_GE(lateCars[(lateCars.size() - 1) / 2], 22u);
}

TEST_F(EscapeLibrary, TheLessonsCanBeFollowed) {
    for (const auto& [number, car] : {std::pair(1, 2), {2, 0}, {3, 1}})
        EXPECT_EQ(CarPark(FileGrid(number)).Foresee(car), CarPark::Outcome::Leave) << number;
    const CarPark rotatorLesson(FileGrid(13));
    for (int car = 0; car < std::ssize(rotatorLesson.Cars()); ++car)
        EXPECT_EQ(rotatorLesson.Foresee(car), CarPark::Outcome::Nothing);
}

TEST_F(EscapeLibrary, TheCheckFindsWhatIsWrongWithALevel) {
    const std::pair<Grid, const char*> cases[] = {{DrawGrid({"> . <"}), "cannot be won"},
                                                  {DrawGrid({"^ ^"}, 1), "allows 1 moves"},
                                                  {DrawGrid({"^ ^"}, 8), "allows 8 moves"},
                                                  {DrawGrid({"^ ?"}), "code 7"},
                                                  {DrawGrid({"^ . . . . . . ."}), "longer than 7"},
                                                  {DrawGrid({"R P*"}), "parking block is linked"},
                                                  {DrawGrid({". . R", "^* . ."}), "not next to"},
                                                  {DrawGrid({"R ^*"}), "holds nothing"},
                                                  {DrawGrid({"^* ^* ^*", ". R ^*", ". . ."}), "onto each other"}};
    for (const auto& [grid, fault] : cases)
        EXPECT_THAT(FindFaults({"1", 1, {grid}}), testing::Contains(testing::HasSubstr(fault)));
}

TEST_F(EscapeLibrary, TheScanReportsOnlyItsFixedNumbersUntilAFileBreaksARule) {
    Start();
    Log::SetFilter(LogLevel::Info);
    GetUnpuzzle().LogFindObject();
    EXPECT_TRUE(Logged("[11,21,47,84,86]"));
    UseFile(30, WriteLevel(30, DrawGrid({"^ ?"})));
    GetUnpuzzle().LogFindObject();
    EXPECT_TRUE(Logged("[11,21,30,47,84,86]"));
}

TEST_F(EscapeLibrary, TheGeneratorWritesTheShippedFiles) {
    for (int number : {4, 14, 51, 102})
        EXPECT_EQ(WriteLevel(number, GenerateGrid(number)), FileText(number)) << number;
}

TEST_F(EscapeLibrary, ASampleIsWonByTaps) {
    for (int level : {1, 6, 8, 13, 17, 60, 200})
        Win(level);
}

constexpr int SHARES = 8;

class ExhaustiveEscape : public EscapeLibrary, public testing::WithParamInterface<int> {};

TEST_P(ExhaustiveEscape, EveryFileIsWonByTapsWithinItsLimit) {
    for (int level = 1 + GetParam(); level <= FILES; level += SHARES)
        Win(level);
}

INSTANTIATE_TEST_SUITE_P(Shares, ExhaustiveEscape, testing::Range(0, SHARES));

} // namespace
} // namespace Vorn::Unpuzzle
