/*
 * Holds the committed level files to the rules of the checker, the generator and the
 * configuration. Files are read as text through ReadLevel; where vehicles or roads matter, the
 * text becomes a board plan, either with the usual rules through PlanBoards or with rules the test
 * chooses. The tests share no state, so each reads what it needs again. The last two feed short
 * handwritten levels to the checks instead, which pins those rules without relying on a file.
 */
#include "engine/platform/Resources.h"
#include "levels/generator/Curve.h"
#include "levels/generator/LevelGenerator.h"
#include "levels/library/DerivedLists.h"
#include "levels/library/LevelCheck.h"
#include "levels/library/LevelGrade.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Vorn::Levels {
namespace {

std::string ReadLevel(const LevelFile& file) {
    return Resources::Load("resources/" + file.ResourcePath() + ".csv");
}

// Both ends of the range are included, and the defaults take numbers 0 to 784. A range without
// files gives an empty list, not an error.
std::vector<BoardPlan> PlanBoards(std::string_view folder, int first = 0, int last = 784) {
    std::vector<BoardPlan> boards;
    for (const LevelFile& file : ListLevelFiles())
        if (file.folder == folder && file.number >= first && file.number <= last)
            boards.push_back(PlanUsualBoard(file, ReadLevel(file)));
    return boards;
}

TEST(LevelLibrary, EveryFileIsUniqueAndFaultlessHoweverItIsLoaded) {
    std::set<LevelGrid> grids;
    for (const LevelFile& file : ListLevelFiles()) {
        const std::string text = ReadLevel(file);
        EXPECT_THAT(FindFaults(file, text), testing::IsEmpty()) << file.ResourcePath();
        grids.insert(GetDataLevelFromCsv(text));
    }
    // The set drops equal grids, so a copied level lowers the count just as a missing one does.
    // Adding or removing a level means changing this number.
    EXPECT_EQ(grids.size(), 1012u);
}

// The console can pair any mechanics with either barrier version. Barriers written for the other one are left out.
TEST(LevelLibrary, EveryFileIsWonUnderEitherBarrierVersion) {
    // Counts the plans whose elements differ from those asked for. Were it 0 at the end, the sweep
    // would never have met a barrier left out, and the test would prove less than it claims.
    int withoutBarriers = 0;
    for (const LevelFile& file : ListLevelFiles()) {
        const std::string text = ReadLevel(file);
        const LevelGrid grid = GetDataLevelFromCsv(text);
        for (const LevelLoad& load : ListLevelLoads(file, text)) {
            for (int version : {1, 2}) {
                SCOPED_TRACE(fmt::format("{} at barrier version {}", file.ResourcePath(), version));
                try {
                    // The load's elements are kept, but its own barrier version is replaced by the
                    // one under test. A LevelError is turned into a failure below, so one bad file
                    // does not hide the others; the trace names the file and version.
                    const BoardPlan board = PlanReadableBoard(grid, {load.rules.elements, version});
                    EXPECT_THAT(FindFaults(board, load.timeCountdown), testing::IsEmpty());
                    withoutBarriers += board.rules.elements != load.rules.elements;
                } catch (const LevelError& error) {
                    ADD_FAILURE() << error.what();
                }
            }
        }
    }
    EXPECT_GT(withoutBarriers, 0);
}

TEST(LevelLibrary, DifficultyRisesAndRoadPlansVary) {
    // Each row is a folder, a range of numbers and the least medians for it. Saga levels 6 to 30,
    // for example, need a median of 10 vehicles and a depth of 4, and levels 101 to 784 need 26
    // and 10. As these are medians, a single easy level inside a stretch is allowed.
    const struct {
        std::string_view folder;
        int first, last, vehicles, depth;
    } stretches[] = {
        {Folder::SAGA, 6, 30, 10, 4},  {Folder::SAGA, 31, 100, 18, 7}, {Folder::SAGA, 101, 784, 26, 10},
        {Folder::HARD, 1, 74, 30, 13}, {Folder::CRAZY, 1, 74, 40, 18},
    };
    // Gathered over all three saga stretches, not per stretch: numbers 6 to 784 together must show
    // at least 200 different road plans.
    std::set<std::string> sagaPlans;
    for (const auto& stretch : stretches) {
        std::vector<int> vehicles;
        std::vector<int> depths;
        for (const BoardPlan& board : PlanBoards(stretch.folder, stretch.first, stretch.last)) {
            const LevelGrade grade = GradeBoard(board);
            vehicles.push_back(grade.vehicles);
            depths.push_back(grade.depth);
            if (stretch.folder == Folder::SAGA)
                sagaPlans.insert(DescribeRoadPlan(board.roads));
        }
        EXPECT_GE(GetMedian(vehicles), stretch.vehicles) << stretch.folder << " from " << stretch.first;
        EXPECT_GE(GetMedian(depths), stretch.depth) << stretch.folder << " from " << stretch.first;
    }
    EXPECT_GE(sagaPlans.size(), 200u);
}

TEST(LevelLibrary, AMechanicFirstAppearsOnTheLevelThatTeachesIt) {
    using Shows = bool (*)(const BoardPlan&);
    const Shows pedestrian = [](const BoardPlan& board) { return !board.pedestrians.empty(); };
    const Shows barrier = [](const BoardPlan& board) { return !board.barriers.empty(); };
    const Shows train = [](const BoardPlan& board) { return !board.trains.empty(); };
    const Shows obstacle = [](const BoardPlan& board) { return !board.obstacles.empty(); };
    const Shows twoLanes = [](const BoardPlan& board) { return HasTwoLaneRoad(board.roads); };
    const Shows blindBox = [](const BoardPlan& board) {
        return std::ranges::any_of(board.vehicles, &VehiclePlan::isHaveBlindBox);
    };
    const Shows zigzag = [](const BoardPlan& board) {
        return std::ranges::any_of(board.vehicles, IsZigzag, &VehiclePlan::moveDirection);
    };
    const std::vector<std::string_view> saga{Folder::SAGA, Folder::TIMED_BARRIER, Folder::HARDER_TWIN,
                                             Folder::NEW_MECHANIC, Folder::TRAIN};
    const std::vector<std::string_view> hard{Folder::HARD, Folder::HARD_V2};
    // A row says what to look for, the level that must show it, and the folders in which no lower
    // number may. The train of level 9 is checked in all five saga folders, but the one of
    // NEW_MECHANIC 39 only in its own, because the TRAIN folder already shows trains from 9 on.
    const struct {
        Shows shows;
        LevelFile lesson;
        std::vector<std::string_view> folders;
    } lessons[] = {
        {pedestrian, {Folder::SAGA, 7}, saga},
        {twoLanes, {Folder::SAGA, 9}, saga},
        {twoLanes, {Folder::TRAIN, 9}, saga},
        {train, {Folder::TRAIN, 9}, saga},
        {blindBox, {Folder::NEW_MECHANIC, 13}, saga},
        {barrier, {Folder::TIMED_BARRIER, 15}, saga},
        {train, {Folder::NEW_MECHANIC, 39}, {Folder::NEW_MECHANIC}},
        {zigzag, {Folder::NEW_MECHANIC, 42}, saga},
        {pedestrian, {Folder::HARD, 1}, hard},
        {pedestrian, {Folder::HARD_V2, 1}, hard},
        {barrier, {Folder::HARD_V2, 3}, hard},
        {obstacle, {Folder::HARD, 10}, hard},
    };
    for (const auto& [shows, lesson, folders] : lessons) {
        EXPECT_TRUE(shows(PlanUsualBoard(lesson, ReadLevel(lesson)))) << lesson.ResourcePath();
        // Looks at the numbers below the lesson in every listed folder, not just the lesson's own:
        // for saga level 7, that is 0 to 6 in each of the five. A folder with no file in the range
        // passes, as none_of holds for an empty list.
        for (std::string_view folder : folders)
            EXPECT_TRUE(std::ranges::none_of(PlanBoards(folder, 0, lesson.number - 1), shows))
                << folder << " is ahead of " << lesson.ResourcePath();
    }
}

TEST(LevelLibrary, TheGeneratorGivesTheCommittedBytes) {
    // A sample keeps this quick: the last file of each folder and every fiftieth besides.
    const std::vector<LevelFile> files = ListLevelFiles();
    for (size_t i = 0; i < files.size(); ++i) {
        const LevelFile& file = files[i];
        // Relies on the files of a folder standing together in the list. The end of the list is
        // tested first, which keeps `files[i + 1]` from reading past it.
        const bool isLast = i + 1 == files.size() || files[i + 1].folder != file.folder;
        // A handmade file is passed over even when it is the last of its folder, and no other file
        // is taken in its place.
        if ((isLast || i % 50 == 0) && !file.IsHandMade()) {
            EXPECT_EQ(GenerateLevel(GetRecipe(file), file), ReadLevel(file)) << file.ResourcePath();
        }
    }
}

TEST(LevelLibrary, TheConfigurationHoldsTheListsOfTheFiles) {
    for (const DerivedList& list : DeriveLists(ReadLevel)) {
        int holders = 0;
        for (const std::string& name : Resources::List("config")) {
            const std::string text = Resources::Load("config/" + name);
            // A result means that this configuration file holds the list, and gives its text with
            // the list brought up to date. For a file without the list, `value_or` compares the
            // text with itself and passes.
            const std::optional<std::string> upToDate = PutList(text, list);
            holders += upToDate.has_value();
            EXPECT_TRUE(upToDate.value_or(text) == text) << list.field << " is out of date: run `levels lists`";
        }
        // Exactly one file may hold each list: 0 means that it has been lost, and 2 would leave
        // two copies to keep in step.
        EXPECT_EQ(holders, 1) << list.field;
    }
}

TEST(LevelLibrary, ALadderFileIsLoadedByBothChallengeVariantsAndByTheDailyChallenge) {
    using enum ZoomjamElement;
    // The board comes before the "---" and the settings after it. The 90 is a countdown that the
    // first load ignores, giving 0, and the third one uses.
    const std::string text = "0,V,0\n---\n90,BR";
    const std::vector<LevelLoad> loads = ListLevelLoads({Folder::HARD, 6}, text);
    ASSERT_EQ(loads.size(), 3u);
    EXPECT_EQ(loads[0].timeCountdown, 0);
    EXPECT_EQ(loads[1].rules, (LevelRules{{Pedestrian, Obstacle, BarrierV2}, 2}));
    EXPECT_EQ(loads[2].rules, (LevelRules{{Pedestrian, Obstacle, Barrier, Timer}, 1}));
    EXPECT_EQ(loads[2].timeCountdown, 90);
    // The same text under number 5 gets two loads, not three, so the third depends on the number
    // of the file and not on what it contains.
    EXPECT_EQ(ListLevelLoads({Folder::HARD, 5}, text).size(), 2u);
}

TEST(LevelCheck, NamesEachKindOfFault) {
    // Each text is a small board, cells split by commas and rows by line breaks, next to words its
    // fault must contain. Several are one change away from the good board "H,C-R-S-H,H": with 0 as
    // the last cell it has a dead end, with Q in place of S there is no arrow, and with "---" and
    // 2 added the countdown is too short.
    const std::pair<const char*, const char*> cases[] = {
        {"H,C-R-S-H,C-L-S-H,H", "cannot be won"},
        {"H,C-R-S-H,0", "dead end"},
        {"H,C-R-S-H,C-R-S-H", "overlaps"},
        {"0,C-R-S-H,H", "not parked along a lane"},
        {"H,C-R-Q-H,H", "no arrow"},
        {"H,H,T-R-S-H,H,H", "out of the picture"},
        {"H,C-R-S-H,H\n---\n2", "countdown is too short"},
        {"H,B-R-S-H,O-H", "nobody's way"},
        {"P-1-S,0,0\nH,C-R-S-H,H\nP-1-F,0,0", "parked on it"},
        {"0,TR-1-S-D-2,TR-1-N-U-0\nH,C-R-S-H,H\n0,TR-1-F,0", "comes too soon"},
        {"RA-S-R-H,H,RA-F-U-H\n0,0,0\nH,C-R-S-H,H", "next to nothing"},
        {"H,C-R-L-H,H", "leaves the road"},
    };
    // The good board is checked first. Without it, a checker that found fault with everything
    // could pass many of the cases below.
    EXPECT_THAT(FindFaults(LevelFile{}, "H,C-R-S-H,H"), testing::IsEmpty());
    // One matching fault is enough, so a case may bring up other faults as well. The file is a
    // default one, which leaves the text as the only thing that differs between cases.
    for (const auto& [text, fault] : cases)
        EXPECT_THAT(FindFaults(LevelFile{}, text), testing::Contains(testing::HasSubstr(fault)));
}

} // namespace
} // namespace Vorn::Levels
