/*
 * Checks the shipped escape levels as data and in play. The data tests read each file, look for
 * faults, plan a solution and collect figures over the whole set, and they also test the fault
 * finder, the survey and the generator themselves. The play tests start a level in the real game,
 * let the solver win it and check the progress and the moves left over. A short sample covers
 * different levels quickly, and the parameterised test divides the full set into shares.
 */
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
        // Winning must unlock exactly the next level, and the moves still unused must not exceed
        // the allowed spare.
        EXPECT_EQ(PlayerData().levelUnpuzzle, level + 1);
        EXPECT_LE(Level().numberOfMoves, MOST_SPARE_MOVES);
    }
};

TEST_F(EscapeLibrary, EveryFileIsSoundAndTheMechanicsAreSpreadOut) {
    Survey survey;
    std::set<std::vector<int>> boards;
    for (int number = 1; number <= FILES; ++number) {
        const LevelUnpuzzle level = ReadLevel(FileText(number), GetLevelPath(number));
        EXPECT_THAT(FindFaults(level), testing::IsEmpty()) << number;
        EXPECT_EQ(level.Name, std::to_string(number));
        const Grid& grid = level.Grids.front();
        // The insert fails for a board whose cells equal those of an earlier file, which exposes
        // duplicates.
        EXPECT_TRUE(boards.insert(grid.Cells).second) << number;
        // A board without a solution is left out of the survey, so the count of levels below would
        // fall short of FILES.
        if (const auto solution = PlanMoves(CarPark(grid)))
            survey.Add(number, grid, *solution);
    }
    SCOPED_TRACE(survey.Describe());
    EXPECT_EQ(survey.levels, FILES);
    EXPECT_GE(survey.shortestSide, 3);
    EXPECT_LE(survey.longestSide, LONGEST_SIDE);
    EXPECT_GE(std::min({survey.withParkingBlocks, survey.withHiddenCars, survey.withRotators}), 40);
    EXPECT_GE(survey.LateMedianCars(), 22);
    EXPECT_GE(survey.fewestSpareMoves, 0);
    EXPECT_LE(survey.mostSpareMoves, MOST_SPARE_MOVES);
}

// The first board has two parking blocks but counts once. Spare moves are the limit less the
// planned ones: 5 - 2, 3 - 1, 7 - 0 and 4 - 0, hence 2 to 7. The median is taken from level 101
// on, where 3, 7 and 4 cars give 4.
TEST_F(EscapeLibrary, TheSurveyCountsEachMechanicOnceALevel) {
    Survey survey;
    survey.Add(100, DrawGrid({"^3 P P", "^ R ^*"}, 5), {{Move::Leave, {0, 1}}, {Move::Leave, {2, 1}}});
    survey.Add(101, DrawGrid({"^ ^ ^", ". . ."}, 3), {{Move::Leave, {0, 0}}});
    survey.Add(102, DrawGrid({"^ ^ ^ ^ ^ ^ ^"}, 7), {});
    survey.Add(103, DrawGrid({"^", "^", "^", "^"}, 4), {});
    EXPECT_EQ(survey.Describe(), "4 levels, sides 1 to 7; parking blocks in 1, hidden cars in 1, rotators in 1; a "
                                 "median of 4 cars from level 101; 2 to 7 moves to spare");
}

TEST_F(EscapeLibrary, TheLessonsCanBeFollowed) {
    // Each pair is a level and the index of a car in it that can leave as the first move.
    for (const auto& [number, car] : {std::pair(1, 2), {2, 0}, {3, 1}})
        EXPECT_EQ(CarPark(FileGrid(number)).Foresee(car), CarPark::Outcome::Leave) << number;
    // In the rotator's lesson no car can do anything at first, so the player has to begin with the
    // rotator.
    const CarPark rotatorLesson(FileGrid(13));
    for (int car = 0; car < std::ssize(rotatorLesson.Cars()); ++car)
        EXPECT_EQ(rotatorLesson.Foresee(car), CarPark::Outcome::Nothing);
}

// Each drawing breaks the rule whose message stands beside it. Contains is used because a board
// may have further faults. The "?" is the eighth sign in the drawing alphabet, so it is written as
// code 7.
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
    // The override replaces file 30 with a board holding an unknown code, and 30 must then appear
    // in its place among the fixed numbers.
    UseFile(30, WriteLevel(30, DrawGrid({"^ ?"})));
    GetUnpuzzle().LogFindObject();
    EXPECT_TRUE(Logged("[11,21,30,47,84,86]"));
}

TEST_F(EscapeLibrary, TheGeneratorWritesTheShippedFiles) {
    // The text is compared whole, so a change to the generator or to the writer's format shows up
    // here.
    for (int number : {4, 14, 51, 102})
        EXPECT_EQ(WriteLevel(number, GenerateGrid(number)), FileText(number)) << number;
}

TEST_F(EscapeLibrary, ASampleIsWonByTaps) {
    for (int level : {1, 6, 8, 13, 17, 60, 200})
        Win(level);
}

constexpr int SHARES = 8;

class ExhaustiveEscape : public EscapeLibrary, public testing::WithParamInterface<int> {};

// Share 3 plays levels 4, 12, 20 and so on. The eight shares together take each level once and can
// run in parallel.
TEST_P(ExhaustiveEscape, EveryFileIsWonByTapsWithinItsLimit) {
    for (int level = 1 + GetParam(); level <= FILES; level += SHARES)
        Win(level);
}

INSTANTIATE_TEST_SUITE_P(Shares, ExhaustiveEscape, testing::Range(0, SHARES));

} // namespace
} // namespace Vorn::Unpuzzle
