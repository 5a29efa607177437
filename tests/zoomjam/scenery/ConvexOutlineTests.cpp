/*
 * Checks the two steps of an overlap test between flat shapes: ConvexHull reduces points to an
 * outline, and Penetration measures how far two outlines overlap, negative when there is a gap.
 */
#include "zoomjam/scenery/ConvexOutline.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Vorn::Zoomjam {
namespace {

using Outline = std::vector<Vec2>;

TEST(ConvexHull, KeepsTheCornersOnlyCounterClockwise) {
    // A square with a point inside, one on an edge and one twice.
    EXPECT_THAT(ConvexHull({{2, 2}, {0, 0}, {1, 1}, {0, 2}, {2, 0}, {1, 0}, {2, 2}}),
                testing::ElementsAre(Vec2(0, 0), Vec2(2, 0), Vec2(2, 2), Vec2(0, 2)));
    // Points on one line have no area, so only the two ends remain, and equal points shrink to
    // one.
    EXPECT_THAT(ConvexHull({{3, 3}, {1, 1}, {2, 2}}), testing::ElementsAre(Vec2(1, 1), Vec2(3, 3)));
    EXPECT_THAT(ConvexHull({{1, 1}, {1, 1}}), testing::ElementsAre(Vec2(1, 1)));
}

TEST(Penetration, IsHowDeepTwoOutlinesReachIntoEachOther) {
    const Outline square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const struct {
        const char* name;
        Outline other;
        // The smallest overlap of the two shadows on any axis tried. The small square inside
        // therefore scores its own width, 0.6 - 0.4 = 0.2, and not the distance needed to push it
        // out.
        float depth;
    } cases[] = {
        {"a square one apart", {{2, 0}, {3, 0}, {3, 1}, {2, 1}}, -1},
        {"a square that shares an edge", {{1, 0}, {2, 0}, {2, 1}, {1, 1}}, 0},
        {"a square that reaches a quarter in", {{0.75f, 0.5f}, {1.75f, 0.5f}, {1.75f, 1.5f}, {0.75f, 1.5f}}, 0.25f},
        {"a small square inside", {{0.4f, 0.4f}, {0.6f, 0.4f}, {0.6f, 0.6f}, {0.4f, 0.6f}}, 0.2f},
        // Its box overlaps the square's, but its long edge passes beyond the corner.
        {"a triangle beyond the corner", {{1.6f, 0.9f}, {0.9f, 1.6f}, {1.6f, 1.6f}}, -0.5f / std::sqrt(2.0f)},
        {"a triangle over the corner", {{0.9f, 0.9f}, {1.5f, 0.9f}, {0.9f, 1.5f}}, 0.1f},
    };
    for (const auto& [name, other, depth] : cases) {
        SCOPED_TRACE(name);
        EXPECT_NEAR(Penetration(square, other), depth, 1e-5f);
        // The order of the arguments must not matter.
        EXPECT_NEAR(Penetration(other, square), depth, 1e-5f);
    }
}

} // namespace
} // namespace Vorn::Zoomjam
