/*
 * Checks where a row of three buttons goes when roads run beneath it. PlaceButtons gets the row,
 * the span of the screen and the blocked spans, and returns the buttons' middles and their common
 * width, or nothing when they cannot fit. The tests go from a free row to one button stepping
 * aside, a split row, smaller buttons and failure.
 */
#include "ui/hud/ButtonPlaces.h"

#include <gmock/gmock.h>

namespace Vorn {
namespace {

using testing::ElementsAre;

// At the full width of 170 with gaps of 52 the middles are 222 apart, and the row reaches from
// -307 to 307.
constexpr ButtonRow THREE{3, 170, 52, 16, 120};
constexpr Span SCREEN{-516, 516};

TEST(ButtonPlaces, TheRowStaysInTheMiddleUnlessARoadRunsUnderIt) {
    const Span farOff[] = {{-516, -400}, {400, 600}};
    for (std::span<const Span> blocked : {std::span<const Span>(), std::span<const Span>(farOff)}) {
        const std::optional<ButtonPlaces> places = PlaceButtons(THREE, SCREEN, blocked);
        ASSERT_TRUE(places);
        EXPECT_THAT(places->middles, ElementsAre(-222, 0, 222));
        EXPECT_EQ(places->width, 170);
    }

    // The nearest way off this road is for the first button alone to step left.
    const Span underTheFirst[] = {{-300, -160}};
    const std::optional<ButtonPlaces> stepped = PlaceButtons(THREE, SCREEN, underTheFirst);
    ASSERT_TRUE(stepped);
    // The button's right edge meets the road: -300 - 85 = -385. Stepping right would put it at
    // -75, on top of the middle button.
    EXPECT_THAT(stepped->middles, ElementsAre(-385, 0, 222));
}

TEST(ButtonPlaces, ButtonsSplitAroundARoadInTheMiddleAndShrinkOnlyWhenTheyMust) {
    const Span middle[] = {{-70, 70}};
    const std::optional<ButtonPlaces> split = PlaceButtons(THREE, SCREEN, middle);
    ASSERT_TRUE(split);
    EXPECT_EQ(split->width, 170);
    ASSERT_EQ(split->middles.size(), 3u);
    EXPECT_LT(split->middles[0], split->middles[1]);
    EXPECT_LT(split->middles[1], split->middles[2]);
    // Half of 170 is 85. A button may touch the edge of the road but not cross it.
    for (float place : split->middles)
        EXPECT_TRUE(place + 85 <= -70 || place - 85 >= 70) << place;

    // Three gaps of 150: one button in each, at the least size that fits.
    const Span avenues[] = {{-516, -395}, {-245, -75}, {75, 245}, {395, 516}};
    const std::optional<ButtonPlaces> small = PlaceButtons(THREE, SCREEN, avenues);
    ASSERT_TRUE(small);
    EXPECT_LE(small->width, 150);
    EXPECT_GE(small->width, THREE.minWidth);
    const Span gaps[] = {{-395, -245}, {-75, 75}, {245, 395}};
    ASSERT_EQ(small->middles.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(small->middles[i] - small->width / 2, gaps[i].from) << i;
        EXPECT_LE(small->middles[i] + small->width / 2, gaps[i].to) << i;
    }

    // Each gap left on the screen is 100 wide, less than the least width.
    const Span crowded[] = {{-516, -420}, {-320, -200}, {-100, 100}, {200, 320}, {420, 516}};
    EXPECT_EQ(PlaceButtons(THREE, SCREEN, crowded), std::nullopt) << "no gap holds a button of the least size";
}

} // namespace
} // namespace Vorn
