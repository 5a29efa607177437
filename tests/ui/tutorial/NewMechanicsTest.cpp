/*
 * Checks which mechanic of a board counts as new and which one still needs its card. MeetMechanics
 * notes the number of levels won at the first meeting; NewMechanic and UnexplainedMechanic compare
 * that note with the present number, so the tests move time on by setting levelsWon.
 */
#include "ui/tutorial/NewMechanics.h"

#include <gtest/gtest.h>

namespace Vorn {
namespace {

using enum Mechanic;

TEST(NewMechanics, AMechanicStaysNewForTheLevelItWasMetOnAndTwoWonAfterIt) {
    MechanicHistory history;
    const Mechanic walkers[] = {Pedestrian};
    const Mechanic walkersAndTrains[] = {Pedestrian, Train};
    history.levelsWon = 5;
    EXPECT_EQ(NewMechanic(history, walkers), std::nullopt) << "not met yet";

    MeetMechanics(history, walkers);
    EXPECT_EQ(NewMechanic(history, walkers), Pedestrian);
    history.levelsWon = 7;
    // Meeting the walkers again keeps their 5, so their time as a new mechanic is not extended: it
    // covers 5, 6 and 7 and ends at 8. The train, met at 7, lasts until 9.
    MeetMechanics(history, walkersAndTrains);
    EXPECT_EQ(history.met, (std::map<Mechanic, int>{{Pedestrian, 5}, {Train, 7}}));
    EXPECT_EQ(NewMechanic(history, walkers), Pedestrian);
    EXPECT_EQ(NewMechanic(history, walkersAndTrains), Train) << "the one met last";

    history.levelsWon = 8;
    EXPECT_EQ(NewMechanic(history, walkers), std::nullopt);
    history.levelsWon = 10;
    EXPECT_EQ(NewMechanic(history, walkersAndTrains), std::nullopt);
}

TEST(NewMechanics, OfMechanicsMetTogetherTheFirstIsExplained) {
    MechanicHistory history;
    const Mechanic board[] = {Pedestrian, UTurn};
    MeetMechanics(history, board);
    EXPECT_EQ(NewMechanic(history, board), Pedestrian);
    // The second mechanic is just as new; it is named once the first is not on the board.
    EXPECT_EQ(NewMechanic(history, std::span(board).last(1)), UTurn);
}

TEST(NewMechanics, TheCardAfterABoardExplainsTheNewestMechanicWhoseCardWasNotSeen) {
    MechanicHistory history;
    const Mechanic board[] = {Pedestrian, UTurn};
    MeetMechanics(history, board);
    EXPECT_EQ(UnexplainedMechanic(history, board), Pedestrian);
    history.cardsShown.insert(Pedestrian);
    EXPECT_EQ(UnexplainedMechanic(history, board), UTurn);
    EXPECT_EQ(NewMechanic(history, board), Pedestrian) << "the interstitial's topic stays as it was";

    history.levelsWon = NEW_MECHANIC_LEVELS;
    EXPECT_EQ(UnexplainedMechanic(history, board), std::nullopt) << "met too long ago";
    // Back at 0 both mechanics are recent again, so the empty answer below comes from the cards
    // seen and not from their age.
    history.levelsWon = 0;
    history.cardsShown.insert(UTurn);
    EXPECT_EQ(UnexplainedMechanic(history, board), std::nullopt);
}

} // namespace
} // namespace Vorn
