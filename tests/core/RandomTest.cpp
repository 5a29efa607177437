/*
 * Pins the numbers that seeds give and how many draws each operation takes, since one draw more or
 * less shifts everything that follows from the same seed. It also fixes the edges of ranges,
 * rounding and weights.
 */
#include "core/random/MathHelper.h"
#include "core/random/RandomPro.h"
#include "core/random/RandomUtils.h"
#include "support/EngineTest.h"

#include <climits>

namespace Vorn {
namespace {

using RandomTest = EngineTest;

TEST_F(RandomTest, SeedsGiveTheirFixedSequences) {
    // The sign of a seed is dropped, so 42 and -42 give the same sequence.
    const std::pair<int, int> firstDraws[] = {{0, 1559595546}, {1, 534011718}, {42, 1434747710}, {-42, 1434747710}};
    for (const auto& [seed, draw] : firstDraws)
        EXPECT_EQ(RandomPro(seed).Next(), draw) << seed;

    // INT_MIN has no positive counterpart in an int and is taken as INT_MAX.
    RandomPro lowest(INT_MIN), highest(INT_MAX);
    for (int draw = 0; draw < 200; ++draw)
        ASSERT_EQ(lowest.Next(), highest.Next());
}

// Two generators share seed 7. One runs the operation, the other is advanced by the expected
// number of draws, and the same next number shows that both stand at the same place. A range of
// one value still costs a draw, and the full int range costs two.
TEST_F(RandomTest, EachOperationTakesItsNumberOfDraws) {
    std::vector list = {1, 2, 3, 4};
    const std::pair<std::function<void(RandomPro&)>, int> cases[] = {
        {[](RandomPro& random) { EXPECT_EQ(random.Range(5, 5), 5); }, 1},
        {[](RandomPro& random) { EXPECT_EQ(random.RangeFromTo(3, 3), 3); }, 1},
        {[](RandomPro& random) {
             EXPECT_EQ(random.WeightRandom({0, 2, 0}), 1);
         },
         1},
        {[](RandomPro& random) { random.Range(INT_MIN, INT_MAX); }, 2},
        {[](RandomPro& random) { random.InsideUnitSphere(); }, 3},
        {[&](RandomPro& random) { EXPECT_EQ(*random.SampleWhere(list, [](int n) { return n == 3; }), 3); }, 3},
    };
    for (const auto& [operation, draws] : cases) {
        RandomPro used(7), counted(7);
        operation(used);
        for (int draw = 0; draw < draws; ++draw)
            counted.Next();
        EXPECT_EQ(used.Next(), counted.Next());
    }
}

TEST_F(RandomTest, TheFirstDrawPicksTheSampleAndTheLastOfAShuffle) {
    // Seed 42 first draws 0.668.
    std::vector list = {10, 20, 30, 40, 50};
    // 0.668 * 5 = 3.34 picks index 3, which is 40. The shuffle uses the same draw to choose what
    // goes to the end.
    EXPECT_EQ(RandomUtils::SampleWithSeed(list, 42), 40);
    RandomPro(42).Shuffle(list);
    EXPECT_EQ(list.back(), 40);
    EXPECT_NEAR(RandomPro(42).Range(1.0f, 2.0f), 1.668f, 0.001f);
}

TEST_F(RandomTest, BadRangesThrow) {
    EXPECT_THROW(RandomPro(1).Range(2, 1), std::invalid_argument);
    // The upper end is included here, so a range from 0 to INT_MAX has one value more than an int
    // can count.
    EXPECT_THROW(RandomPro(1).RangeFromTo(0, INT_MAX), std::invalid_argument);
    EXPECT_THROW(RandomUtils::Sample(std::vector<int>()), std::out_of_range);
}

TEST_F(RandomTest, MathHelpersWrapRoundAndWeigh) {
    using namespace MathHelper;
    // Values above the range wrap round, 12 - 2 * 5 = 2, but 0 lies below it and stays.
    for (const auto& [value, wrapped] : {std::pair{5, 5}, {6, 1}, {12, 2}, {0, 0}})
        EXPECT_EQ(RepeatInt(1, 5, value), wrapped);
    // With the upper end below the lower one there is nothing to wrap in, and the value comes back
    // unchanged.
    EXPECT_EQ(RepeatInt(1, 0, 9), 9);
    // Values outside the source range are carried on and not clamped: 100 + 1.5 * 100 = 250.
    EXPECT_EQ(Remap(0, 10, 100, 200, 15), 250);
    // Halves go up, towards the larger number, so -2.5 becomes -2.
    for (const auto& [value, rounded] : {std::pair{2.5f, 3}, {-2.5f, -2}, {3.5f, 4}, {2.4f, 2}})
        EXPECT_EQ(RoundCeilToInt(value), rounded);
    // These draws take no seed, so they are repeated; zero and negative weights must not be
    // picked.
    for (int draw = 0; draw < 20; ++draw) {
        EXPECT_EQ(GetRandomIndexByRatioList(std::vector{0, -1, 5}, 3), 2);
        EXPECT_EQ(GetRandomIndexByList({0, 2}, 3), 1);
    }
}

} // namespace
} // namespace Vorn
