/*
 * Checks how a level's text becomes a board and in what order its vehicles can be tapped. Plan
 * reads the text and applies the level's rules, BoardMechanics names what is on the board, and
 * PlanTaps returns the vehicles' numbers in a working order, or nothing when there is none. A bad
 * text has to end in a LevelError, which ErrorOf turns into its message.
 */
#include "zoomjam/grid/BoardMechanics.h"
#include "zoomjam/grid/TapPlanner.h"

#include <gtest/gtest.h>

#include <random>

namespace Vorn::Zoomjam {
namespace {

using enum ZoomjamElement;

// The number after the list decides how a barrier's code is read. With 2, a code such as TL-R-1
// holds a direction and a size but no open state.
const LevelRules EVERYTHING{{Obstacle, Pedestrian, Timer, BarrierV2, Train, Blind}, 2};

// Rows are written from the top, but cells count y from the bottom: O-H, first in the third of
// four rows, is cell (0, 1). Vehicles are numbered in reading order.
constexpr std::string_view BUSY_LEVEL = "P-3-F,CW-V,P-3-S,TR-2-N-U-HIDE,0\n"
                                        "TR-2-F,T-U-S-T-V,0,TR-2-S-L-7.5,0\n"
                                        "O-H,X,C-L-R-BL-H,H,B-L-S-H\n"
                                        "TL-R-1,V,0,0,0";

BoardPlan Plan(std::string_view text, const LevelRules& rules) {
    return PlanBoard(GetDataLevelFromCsv(text), rules);
}

// Catches LevelError alone, so any other exception fails the test that calls it.
std::string ErrorOf(std::string_view text, const LevelRules& rules) {
    try {
        Plan(text, rules);
    } catch (const LevelError& error) {
        return error.what();
    }
    return "no error";
}

TEST(BoardPlan, DecodesEveryKindOfObject) {
    const BoardPlan board = Plan(BUSY_LEVEL, EVERYTHING);
    ASSERT_EQ(board.vehicles.size(), 3u);
    // The vehicle points up, so its own cell comes first and the two behind it follow downwards.
    EXPECT_EQ(board.vehicles[0].listGridOverlap, (Cells{{1, 2}, {1, 1}, {1, 0}}));
    EXPECT_TRUE(board.vehicles[0].isHaveTimeBox);
    EXPECT_TRUE(board.vehicles[1].isHaveBlindBox);
    // It drives left to (1, 1), turns right, which is up, and runs on far beyond the four rows.
    EXPECT_EQ(board.vehicles[1].path, (Cells{{2, 1}, {1, 1}, {1, 13}}));
    EXPECT_EQ(board.obstacles.at(0).gridPos, Cell(0, 1));
    EXPECT_EQ(board.barriers.at(0).listGridOverlap, (Cells{{0, 0}, {1, 0}, {2, 0}}));

    ASSERT_EQ(board.pedestrians.size(), 1u);
    // The walkers are coded in two cells: codedCell is that of the F piece and gridPos that of the
    // S piece.
    EXPECT_EQ(board.pedestrians[0].codedCell, Cell(0, 3));
    EXPECT_EQ(board.pedestrians[0].gridPos, Cell(2, 3));

    ASSERT_EQ(board.trains.size(), 1u);
    EXPECT_EQ(board.trains[0].gridPos, Cell(3, 2));
    EXPECT_EQ(board.trains[0].countDownTime, 7.5f);
    EXPECT_TRUE(board.trains[0].isNoticeHidden);

    const RescuePlan rescue = Plan("RF-F-U-H,C-R-S-H,RA-S-L-H", {{Rescue}}).rescue.value();
    EXPECT_EQ(rescue.objectType, "RF");
    EXPECT_EQ(rescue.gridPos, Cell(2, 0));
    // The F piece lies at (0, 0) and points up, so the object is one cell above it.
    EXPECT_EQ(rescue.rescueObjectGridPos, Cell(0, 1));
    EXPECT_TRUE(rescue.isFinishHorizontal);
}

TEST(BoardPlan, NamesTheMechanicsOfTheObjectsOnTheBoardOnly) {
    using M = Mechanic;
    EXPECT_EQ(BoardMechanics(Plan(BUSY_LEVEL, EVERYTHING)),
              (std::vector{M::Pedestrian, M::TimedBarrier, M::BlindBox, M::TimerBox, M::Train, M::Roadworks}));
    // The TL code gives no barrier when Barrier is on without BarrierV2.
    EXPECT_EQ(BoardMechanics(Plan(BUSY_LEVEL, LevelRules{{Barrier}})), std::vector<M>{});
    EXPECT_EQ(BoardMechanics(Plan("X,H,X\nV,0,V\nC-U-UR-V,0,C-U-ZL-V", {})), (std::vector{M::UTurn, M::Zigzag}));
}

TEST(BoardPlan, AMechanicThatIsOffLeavesOnlyTheRoad) {
    const BoardPlan board = Plan(BUSY_LEVEL, {});
    // The B vehicle is left out with its mechanic, but its cell (4, 1) remains a road.
    ASSERT_EQ(board.vehicles.size(), 2u);
    EXPECT_FALSE(board.vehicles[0].isHaveTimeBox || board.vehicles[1].isHaveBlindBox);
    EXPECT_EQ(board.obstacles.size() + board.barriers.size() + board.pedestrians.size() + board.trains.size(), 0u);
    EXPECT_TRUE(board.roads.IsRoad({4, 1}));
}

TEST(BoardPlan, ReadsBarriersByThePlayersVersionNotByTheirCode) {
    const std::string level = "TL-O-R-2,V,0\n0,C-U-S-V,0";
    // One text is read in three ways. With 1 it is an open barrier that ends at (1, 1), with 0 it
    // covers a single cell, and with 2 it is refused.
    const BarrierPlan switched = Plan(level, {{BarrierV2}, 1}).barriers.at(0);
    EXPECT_TRUE(switched.isOpen);
    EXPECT_EQ(switched.endGridPos, Cell(1, 1));
    EXPECT_EQ(Plan(level, {{BarrierV2}, 0}).barriers.at(0).listGridOverlap.size(), 1u);
    EXPECT_NE(ErrorOf(level, {{BarrierV2}, 2}), "no error");
}

TEST(BoardPlan, SaysWhatIsWrongWithABadLevel) {
    const struct {
        std::string text;
        const char* message;
        // Used by each case that names no rules of its own.
        LevelRules rules = EVERYTHING;
    } cases[] = {
        {"", "GetListDirection: invalid roadType: "},
        {"C-U-S-V\n", "GetListDirection: invalid roadType: "},
        {"C-U-S-HV", "GetListDirection: invalid roadType: HV"},
        {"C-X-S-V", "GetObjDirection: invalid objDirection: X"},
        {"---", "no rows"},
        {"0,0", "no road"},
        {"V,0", "no vehicle"},
        {"0,C-U-V", "Cell C-U-V at (1, 0): too few pieces"},
        {"C-U-L-V", "leaves the road"},
        {"C-U-S-0,V", "leaves the road"},
        {"C-U-S-V,P-A-S", "not a whole number: A"},
        {"C-U-S-V,P-1-S", "F cell is missing"},
        {"C-U-S-V,TR-1-S-R-9,TR-1-F", "N cell is missing"},
        {"C-U-S-V,TR-1-S-R-NAN", "not a number"},
        {"C-U-S-V,TR-1-S-R-1E30", "longer than an hour"},
        {"C-U-S-V,TR-1-S-U-9,TR-1-F,TR-1-N-U-0", "not in line"},
        {"C-U-S-V,TL-R-0", "barrier's size"},
        {"C-U-S-V,TL-L-2147483647", "barrier's size"},
        {"C-U-S-V,BR-O-R-0", "barrier's size", {{Barrier}, 1}},
        {"C-U-S-V", "no rescue vehicle", {{Rescue}}},
        {"H,---\nC-R-S-H,H", "roads overlap"},
        {std::string(MAX_BOARD_SIDE, ','), "larger than"},
        {std::string(MAX_LEVEL_BYTES + 1, '0'), "longer than"},
    };
    for (const auto& c : cases)
        EXPECT_NE(ErrorOf(c.text, c.rules).find(c.message), std::string::npos) << c.message;
}

TEST(BoardPlan, ADamagedFileGivesABoardOrALevelErrorAndNothingElse) {
    constexpr std::string_view LETTERS = ",-\n\"0129CTBOPRLUDSFNHVX";
    // The fixed seed gives the same 2000 texts on each run, so a failure can be repeated.
    std::mt19937 random(1);
    int boards = 0;
    for (int i = 0; i < 2000; ++i) {
        std::string text(BUSY_LEVEL);
        const size_t at = random() % text.size();
        // Depending on i, the letter is inserted, replaces one character or replaces two. In every
        // tenth text it replaces all that follows, as in a file that was cut off.
        text.replace(at, i % 10 == 0 ? text.npos : i % 3, 1, LETTERS[random() % LETTERS.size()]);
        try {
            PlanTaps(Plan(text, EVERYTHING));
            ++boards;
        } catch (const LevelError&) {
        }
    }
    // Makes sure that enough damaged texts still reach the planner; a reader that refused them all
    // would pass otherwise.
    EXPECT_GT(boards, 100);
}

TEST(TapPlanner, OrdersTapsByEveryMechanic) {
    const struct {
        const char* name;
        const char* text;
        LevelRules rules;
        std::optional<Taps> taps;
    } cases[] = {
        {"queue", "H,C-R-S-H,H,C-R-S-H", {}, Taps{1, 0}},
        {"head-on", "H,C-R-S-H,C-L-S-H,H", {}, std::nullopt},
        {"bulldozer first", "0,0,V,0\n0,0,C-D-S-V,0\nH,B-R-S-H,O-X,H", {{Obstacle}}, Taps{1, 0}},
        {"obstacle for good", "H,C-R-S-H,O-H", {{Obstacle}}, std::nullopt},
        {"blind until a neighbour leaves", "H,C-R-S-BL-H\nH,C-R-S-H", {{Blind}}, Taps{1, 0}},
        {"blind for good", "H,C-R-S-BL-H\n0,0\nH,C-R-S-H", {{Blind}}, std::nullopt},
        {"the spare move is kept for later",
         "H,C-R-S-H,H,H,H\n0,0,0,0,0\nH,C-R-S-H,H,C-R-S-H,BR-O-U-1-H",
         {{Barrier}, 1},
         Taps{2, 0, 1}},
        {"no spare move", "H,C-R-S-H,H,C-R-S-H,BR-O-U-1-H", {{Barrier}, 1}, std::nullopt},
        {"the second barrier has switched", "H,C-R-S-H,BR-O-U-1-H,BR-O-U-1-H", {{Barrier}, 1}, std::nullopt},
        {"off the rails first",
         "C-U-S-V,0,C-U-S-V,TR-1-N-U-0\nV,0,V,0\nV,TR-1-S-R-9,C-U-S-V,TR-1-F\nV,0,V,0",
         {{Train}},
         Taps{1, 2, 0}},
        {"only what the rescue needs", "H,C-R-S-H,H,H\n0,0,0,0\nRA-S-R-H,H,C-R-S-H,RA-F-U-H", {{Rescue}}, Taps{1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlanTaps(Plan(c.text, c.rules)), c.taps) << c.name;
}

} // namespace
} // namespace Vorn::Zoomjam
