/*
 * Checks how a level's text becomes a road network and how routes are drawn from it. One small
 * town, read into a RoadMap, serves the tests of roads, car paths and route search, so a change to
 * its cells moves the coordinates expected in each of them. The geometry tests need no map. Cells
 * are (x, y), with y counted up from the bottom row of the text.
 */
#include "zoomjam/grid/DrivePath.h"
#include "zoomjam/grid/GridGeometry.h"
#include "zoomjam/grid/Pathfinding.h"

#include <gtest/gtest.h>

namespace Vorn::Zoomjam {
namespace {

/// A two-lane avenue and a street, joined by a through road (y = 4) and by a link between two T-junctions (y = 1).
RoadMap Town() {
    return RoadMap(GetDataLevelFromCsv("0,V,V,0,0,V,0\n"
                                       "H,X,X,H,H,X,H\n"
                                       "0,V,V,0,0,V,0\n"
                                       "0,V,V,0,0,V,0\n"
                                       "0,V,X,H,H,V,0\n"
                                       "0,V,V,0,0,V,0"));
}

TEST(RoadMap, ExtendsRoadsAndTurnsJunctionsIntoCrossings) {
    const RoadMap roads = Town();
    // The street runs ten cells past the top row, y = 5, so (5, 15) is its last cell. The extents
    // lie one cell further out.
    EXPECT_TRUE(roads.IsRoad({5, 15}, "V"));
    EXPECT_FALSE(roads.IsRoad({5, 16}));
    EXPECT_EQ(roads.Find({-10, 4})->cellData, "EXTEND");
    EXPECT_FALSE(roads.IsRoad({-1, 1}));
    EXPECT_EQ(roads.ExtendMin(), Cell(-11, -11));
    EXPECT_EQ(roads.ExtendMax(), Cell(17, 16));
    // The text has a plain V here; the link that arrives from the left makes it a crossing. On the
    // island below, an H under the end of a V does not.
    EXPECT_TRUE(roads.IsCrossing({5, 1}));
    EXPECT_FALSE(roads.IsCrossing({5, 2}));
    EXPECT_TRUE(ContainsCell(roads.GetEmptyTiles(), {3, 2}));
    EXPECT_FALSE(ContainsCell(roads.GetEmptyTiles(), {-1, 1}));

    const RoadMap island(GetDataLevelFromCsv("0,0,0\n0,V,0\n0,V,0\n0,H,0"));
    EXPECT_FALSE(island.IsCrossing({1, 0}));
    EXPECT_TRUE(island.GetEmptyTiles().empty());
    EXPECT_TRUE(island.Exits().empty());
}

TEST(RoadMap, TracesEachWayOutBackToWhereItsLineBeginsOnTheBoard) {
    EXPECT_EQ(Town().Exits().size(), 8u) << "two for each of the three avenues and the through road";
    const RoadMap roads(GetDataLevelFromCsv("V,0\n"
                                            "V,0\n"
                                            "0,0\n"
                                            "H,H"));
    // The length counts the line's cells on the board and the ten beyond it: 2 + 10 = 12.
    EXPECT_EQ(roads.Exits(),
              (std::vector<RoadExit>{{{0, 2}, STEP_UP, 12}, {{1, 0}, STEP_LEFT, 12}, {{0, 0}, STEP_RIGHT, 12}}));
}

TEST(DrivePath, TurnsAtTheFirstCrossingThatFits) {
    const RoadMap roads = Town();
    // From (5, 0) a right turn passes (5, 1), which has a side arm only on the left, and is made
    // at (5, 4). A front already on its crossing gives that point twice. No path results when no
    // crossing ahead fits or the front is off the road.
    const struct {
        Cell front;
        const char* facing;
        const char* move;
        std::optional<Cells> path;
    } cases[] = {
        {{5, 0}, "U", "S", Cells{{5, 0}, {5, 15}}},
        {{5, 0}, "U", "?", Cells{{5, 0}, {5, 15}}},
        {{5, 0}, "U", "R", Cells{{5, 0}, {5, 4}, {16, 4}}},
        {{5, 4}, "U", "L", Cells{{5, 4}, {5, 4}, {-10, 4}}},
        {{5, 3}, "U", "UL", Cells{{5, 3}, {5, 4}, {2, 4}, {2, -10}}},
        {{1, 3}, "U", "UR", Cells{{1, 3}, {1, 4}, {5, 4}, {5, -10}}},
        {{5, 0}, "U", "ZL", Cells{{5, 0}, {5, 1}, {2, 1}, {2, 15}}},
        {{2, 0}, "U", "ZR", Cells{{2, 0}, {2, 1}, {5, 1}, {5, 15}}},
        {{5, 1}, "R", "S", Cells{{5, 1}, {5, 1}}},
        {{5, 5}, "U", "L", std::nullopt},
        {{3, 3}, "U", "S", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetCarPath(roads, c.front, GetVectorObjectDirection(c.facing), c.move), c.path)
            << DescribeCell(c.front) << c.move;
}

TEST(DrivePath, CutsEachCornerWithTwoPoints) {
    using Points = std::vector<Vec3>;
    EXPECT_EQ(GetMovePath(Points{{0, -2, 0}, {0, 0, 0}, {4, 0, 0}}),
              (Points{{0, -2, 0}, {0, -0.1f, 0}, {0.1f, 0, 0}, {4, 0, 0}}));
    // The first leg has length zero, and its direction must not turn the corner point into NaN.
    EXPECT_EQ(GetMovePath(Points{{0, 0, 0}, {0, 0, 0}, {4, 0, 0}})[1], Vec3(0));
}

TEST(GridGeometry, APathCrossesAllButItsLastPointAndSkipsSlantedLegs) {
    EXPECT_EQ(GetCrossedCells({{0, 0}, {0, 2}, {0, 2}, {-1, 2}}), (Cells{{0, 0}, {0, 1}, {0, 2}}));
    EXPECT_TRUE(IsOverlapPath({{0, 2}}, {{0, 0}, {0, 3}}));
    EXPECT_FALSE(IsOverlapPath({{0, 3}}, {{0, 0}, {0, 3}}));
    EXPECT_EQ(GetCrossedCells({{0, 0}, {1, 5}, {2, 5}}), (Cells{{1, 5}}));
}

TEST(GridGeometry, ListsNeighboursAndStraightRuns) {
    // The order is part of the result: right, left, up, down for each cell, leaving out the cells
    // passed in.
    EXPECT_EQ(GetAdjacentGrids({{2, 2}, {2, 1}}, 1), (Cells{{3, 2}, {1, 2}, {2, 3}, {3, 1}, {1, 1}, {2, 0}}));
    EXPECT_EQ(GetStraightLinePoints({3, 2}, {1, 2}), (Cells{{1, 2}, {2, 2}, {3, 2}}));
    EXPECT_EQ(GetStraightLinePoints({3, 2}, {0, 1}), (Cells{{3, 1}, {3, 2}}));
}

TEST(Pathfinding, FindsTheShortestRouteThatLeavesNoOccupiedCell) {
    const RoadMap roads = Town();
    const Pathfinding search(roads);
    EXPECT_EQ(search.FindPath({1, 2}, {2, 3}, {}), (Cells{{2, 2}, {2, 3}}));
    EXPECT_EQ(search.FindPath({5, 2}, {5, 3}, {{5, 3}}), (Cells{{5, 3}}));

    // With (5, 3) occupied the route goes down to the link, up the avenue and back along the
    // through road: 11 steps, not counting the start.
    const Cells detour = search.FindPath({5, 2}, {5, 5}, {{5, 3}}).value();
    EXPECT_EQ(detour.size(), 11u);
    EXPECT_EQ(Pathfinding::FindTurnPoints(detour), (Cells{{2, 1}, {2, 4}, {5, 4}}));

    // An empty route means that the way is blocked, while no value means that an end is not on a
    // road.
    EXPECT_EQ(search.FindPath({5, 2}, {5, 5}, {{5, 2}}), Cells{});
    EXPECT_EQ(search.FindPath({5, 2}, {5, 5}, {{5, 4}}), Cells{});
    EXPECT_EQ(search.FindPath({5, 2}, {3, 3}, {}), std::nullopt);
}

} // namespace
} // namespace Vorn::Zoomjam
