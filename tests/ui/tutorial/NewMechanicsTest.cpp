#include "ui/tutorial/NewMechanics.h"
#include "core/profile/PlayerSecret.h"

#include <gtest/gtest.h>

namespace Vorn {
namespace {

using enum Mechanic;

TEST(NewMechanics, AMechanicStaysNewForTheLevelItWasMetOnAndTwoWonAfterIt) {
    PlayerSecret player;
    const Mechanic walkers[] = {Pedestrian};
    const Mechanic walkersAndTrains[] = {Pedestrian, Train};
    player.levelsWonCount = 5;
    EXPECT_EQ(NewMechanic(player, walkers), std::nullopt) << "not met yet";

    MeetMechanics(player, walkers);
    for (int retry = 0; retry < 4; ++retry)
        EXPECT_EQ(NewMechanic(player, walkers), Pedestrian) << "losing it does not age it";
    player.levelsWonCount = 7;
    MeetMechanics(player, walkersAndTrains);
    EXPECT_EQ(player.mechanicsMet, (std::map<Mechanic, int>{{Pedestrian, 5}, {Train, 7}}));
    EXPECT_EQ(NewMechanic(player, walkers), Pedestrian);
    EXPECT_EQ(NewMechanic(player, walkersAndTrains), Train) << "the one met last";

    player.levelsWonCount = 8;
    EXPECT_EQ(NewMechanic(player, walkers), std::nullopt);
    player.levelsWonCount = 10;
    EXPECT_EQ(NewMechanic(player, walkersAndTrains), std::nullopt);
}

TEST(NewMechanics, OfMechanicsMetTogetherTheFirstIsExplained) {
    PlayerSecret player;
    const Mechanic board[] = {Pedestrian, UTurn};
    MeetMechanics(player, board);
    EXPECT_EQ(NewMechanic(player, board), Pedestrian);
    EXPECT_EQ(NewMechanic(player, std::span(board).last(1)), UTurn);
}

} // namespace
} // namespace Vorn
