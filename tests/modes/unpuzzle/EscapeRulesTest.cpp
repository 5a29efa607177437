/*
 * Plays small boards of the unpuzzle mode and checks what taps, rotators, hidden cars, barriers,
 * hints and faulty level files do to the cars, the move count and the result. A board is drawn as
 * rows of words, one word a cell, and cells are named by column and then row from the top left. A
 * test plays a board, taps cells, lets time pass and reads the state, so the waits decide whether
 * it sees a move under way or finished. EscapeRush repeats such play at several frame rates.
 */
#include "EscapeBoard.h"
#include "core/config/GameConfig.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "levels/generator/Dice.h"
#include "modes/unpuzzle/UnpuzzleConfig.h"
#include "modes/unpuzzle/grid/CarPark.h"

namespace Vorn::Unpuzzle {
namespace {

using EscapeRules = EscapeBoard;

bool IsBlinking(const Car& car) {
    return car.carSkin->m_MeshRenderer->GetMaterial() == GameAccess::GetUnpuzzleConfig().blinkMaterial;
}

TEST_F(EscapeRules, LevelsLoopFromTheFifthFileAndSkipTheExcluded) {
    using Choices = std::vector<std::pair<int, int>>;
    // With nothing excluded the loop is files 5 to 200, 196 of them: level 396 gets file 200 and
    // 397 starts again at 5. Without file 7 the later files come a level sooner, so level 199 ends
    // the first pass. Without file 3, which is not in the loop, file 200 serves both level 199 and
    // level 200.
    const std::pair<const char*, Choices> cases[] = {{"[]", {{1, 1}, {200, 200}, {201, 5}, {396, 200}, {397, 5}}},
                                                     {"[7]", {{7, 8}, {199, 200}, {200, 5}}},
                                                     {"[3]", {{199, 200}, {200, 200}, {201, 5}}}};
    Start();
    for (const auto& [excluded, choices] : cases) {
        Restart();
        GetUnpuzzle().jsonExcludedLevels = excluded;
        for (const auto& [level, file] : choices) {
            StartLevel(level);
            EXPECT_EQ(Level().levelObject->Name(), fmt::format("Level_{}", file)) << excluded << level;
            EXPECT_EQ(Playtest::FindNodes("Roads").size(), 1u);
        }
    }
}

TEST_F(EscapeRules, AFaultyFileIsOneErrorThatNamesIt) {
    // The fifth text multiplies -1 by -1 to one cell, which is just what its list holds, so a
    // check of the product alone would let it pass. The last two have a list too short for the
    // grid.
    const char* const texts[] = {"{",
                                 "null",
                                 R"({"Grids": []})",
                                 R"({"Grids": [{"Width": "wide"}]})",
                                 R"({"Grids": [{"Width": -1, "Height": -1, "Cells": [2]}]})",
                                 R"({"Grids": [{"Width": 2, "Height": 2, "Cells": [2, 1, 1]}]})",
                                 R"({"Grids": [{"Width": 1, "Height": 2, "Cells": [2, 1], "Numbers": [0]}]})"};
    driver.allowsExceptions = true;
    StartLevel(1);
    for (const char* text : texts) {
        UseFile(2, text);
        // Cleared for each text, so that the count of one below is of this start alone; the two
        // seconds give a repeated error time to show.
        driver.log.clear();
        StartLevel(2);
        Wait(2);
        EXPECT_THAT(driver.log, testing::Contains(testing::HasSubstr("levels_unpuzzle/2_lvlData")).Times(1)) << text;
        EXPECT_EQ(PlayerData().levelUnpuzzle, 2);
        EXPECT_FALSE(GamePlay().IsGameOver());
    }
    EXPECT_THAT([] { GetUnpuzzle().SpawnLevel(201); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("levels_unpuzzle/201_lvlData")));
    StartLevel(3);
    Run("solve");
}

TEST_F(EscapeRules, TheBoardIsBuiltAsItsFileSays) {
    Play({">2 _ .3 v", ". R ^* .", "P .* ? <"});
    EXPECT_EQ(Level().levelObject->LocalScale(), Vec3(0.8f));
    EXPECT_EQ(Level().GetObjectAt({0, 0})->GetNode().LocalPosition(), Vec3(-1.5f, 1, 0));
    EXPECT_EQ(CarNumber(3).GetNode().Name(), "C_3_2");
    EXPECT_EQ(Level().dictEmptyRoads.size(), 12u);
    EXPECT_EQ(Level().dictObjects.size(), 10u);
    EXPECT_TRUE(CarNumber(0).isHidden);
    EXPECT_FALSE(CarNumber(1).isHidden);
    EXPECT_EQ(Level().listRotators.at(0)->listCarsConnect.size(), 1u);
    EXPECT_EQ(Playtest::FindNodes("linkArm").size(), 1u);
    EXPECT_TRUE(Sees("Moves: 20"));

    for (const auto& [row, scale] : {std::pair("^ . .", 1.f), {"^ . . . .", 0.8f}, {"^ . . . . .", 0.65f}}) {
        Play({row});
        EXPECT_EQ(Level().levelObject->LocalScale(), Vec3(scale));
        EXPECT_EQ(Playtest::FindNodes("background").size(), 1u);
    }
}

TEST_F(EscapeRules, CountersCountTheCarsThatLeaveTheirCellsForGood) {
    Play({"> _ _ ^3", "> > . P", "v . R <"});
    const Car& hidden = CarNumber(1);
    TapCell({3, 0}, 0.5);
    EXPECT_EQ(Level().numberOfMoves, 20) << "a hidden car takes no tap";

    TapCell({0, 1}, 0.6);
    TapCell({3, 2}, 0.6);
    EXPECT_EQ(CarNumber(2).gridPos, GridPos(0, 1));
    EXPECT_EQ(CarNumber(5).gridPos, GridPos(3, 2)) << "a rotator stops a car";
    EXPECT_EQ(Level().numberOfMoves, 18);
    EXPECT_EQ(hidden.carInfo->hiddenCount, 3);

    // Car 0 crosses two cells and stops in front of the hidden car. It is still on the board, but
    // it has left its cell for good, so the count goes from 3 to 2.
    TapCell({0, 0}, 0.7);
    EXPECT_EQ(CarNumber(0).gridPos, GridPos(2, 0));
    EXPECT_EQ(hidden.carInfo->hiddenCount, 2);
    TapCell({1, 1}, 0.5);
    EXPECT_TRUE(CarNumber(3).isGetOut);
    EXPECT_EQ(hidden.carInfo->hiddenCount, 1);
    TapCell({0, 2}, 4);
    EXPECT_FALSE(hidden.isHidden);
    EXPECT_TRUE(hidden.carInfo->model->IsActiveSelf());
    ExpectSoundBoard();
}

TEST_F(EscapeRules, TheBarrierStaysOpenUntilTheLastCarOnTheRoadHasLeft) {
    Play({". ^ .", ". ^ .", ". v ."});
    const auto opening = [] { return DeltaAngle(0, Level().barriers[1]->LocalEulerAngles().z); };
    TapCell({1, 2});
    TapCell({1, 0});
    WaitUntil([] { return CarNumber(0).isGetOut; });
    Wait(0.2);
    ASSERT_FALSE(CarNumber(2).isGetOut);
    EXPECT_NEAR(opening(), 90, 0.1);
    Wait(3);
    EXPECT_NEAR(opening(), 0, 0.1);
}

TEST_F(EscapeRules, ARotatorMakesTheFirstTurnThatFits) {
    struct Case {
        std::vector<std::string> rows;
        GridPos from, to;
        std::optional<GridPos> blinks;
    };
    // The linked car mostly stands right of the rotator: a quarter turn takes it below, a half
    // turn to the left, three quarters above. Where a cell is occupied or off the board, the next
    // angle is tried. In the fourth case the cars move into cells that the others leave, so a
    // quarter turn fits. When none fits, a car that blocks the first turn blinks; in the last case
    // it is not a car that blocks it, so nothing blinks.
    const Case cases[] = {{{". . .", ". R ^*", ". . ."}, {2, 1}, {1, 2}, {}},
                          {{". . .", ". R ^*", ". v ."}, {2, 1}, {0, 1}, {}},
                          {{". . .", "_ R ^*", ". P ."}, {2, 1}, {1, 0}, {}},
                          {{"<* . ^*", ". R .", "v* . >*"}, {0, 0}, {2, 0}, {}},
                          {{". ^ .", "< R ^*", ". v ."}, {2, 1}, {2, 1}, GridPos(1, 2)},
                          {{"^ P .", ". R ^*"}, {2, 1}, {0, 1}, {}},
                          {{". ^ .", "< R ^*", ". P ."}, {2, 1}, {2, 1}, {}}};
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::PrintToString(test.rows));
        Play(test.rows);
        const UnpuzzleObject& linked = *Level().GetObjectAt(test.from);
        TapCell({1, 1}, 0.05);
        // An empty optional equals no cell, so then no car may blink.
        for (const Car* car : Level().listCars)
            EXPECT_EQ(IsBlinking(*car), car->gridPos == test.blinks);
        Wait(0.7);
        EXPECT_EQ(linked.gridPos, test.to);
        EXPECT_EQ(Level().numberOfMoves, 19);
        ExpectSoundBoard();
    }
}

TEST_F(EscapeRules, AMalformedLinkNeverTurnsACarOffTheBoard) {
    // A link to a car away from the rotator is dropped; four links round a rotator on the edge cannot all turn.
    const std::vector<std::string> farLink = {"^* . .", ". . .", ". . R"};
    // A quarter turn would put the lowest of these four in column -1, a half turn the middle one
    // and three quarters the one above the rotator. An angle of 0 stands for no turn.
    const std::vector<std::string> onTheEdge = {"v* >* .", "R ^* .", "<* . ."};
    const CarPark far(DrawGrid(farLink));
    EXPECT_EQ(far.Cars()[0].rotator, CarPark::UNLINKED);
    EXPECT_EQ(far.GetTurnAngle(0), 0);
    CarPark edge(DrawGrid(onTheEdge));
    EXPECT_EQ(edge.GetTurnAngle(0), 0);
    edge.Press(0);
    EXPECT_EQ(edge.Cars()[0].cell, GridPos(0, 0));

    Play(farLink);
    EXPECT_FALSE(CarNumber(0).connectRotator);
    for (const auto& rows : {farLink, onTheEdge}) {
        Play(rows);
        TapCell(rows == farLink ? GridPos(2, 2) : GridPos(0, 1), 0.7);
        for (const Car* car : Level().listCars)
            EXPECT_TRUE(car->gridPos.x >= 0 && car->gridPos.y >= 0 && car->gridPos.x < 3 && car->gridPos.y < 3)
                << testing::PrintToString(rows);
    }
}

TEST_F(EscapeRules, ACarKeepsItsLinkUntilItDrivesOff) {
    Play({". ^ ^", "^* R ^*", ". . ."});
    // Car 3 is blocked by the one above it and keeps its link; car 2 has a free way up and loses
    // its link on leaving.
    TapCell({2, 1}, 0.6);
    TapCell({0, 1}, 0.6);
    EXPECT_FALSE(CarNumber(2).connectRotator);
    EXPECT_TRUE(CarNumber(3).connectRotator);
    EXPECT_EQ(Playtest::FindNodes("linkArm").size(), 1u);

    TapCell({1, 1});
    TapCell({1, 1});
    // The second tap on the rotator and this call come while it turns and cost nothing: 20 less
    // the two car taps and the first rotator tap is 17.
    Rules().StartMoveCar(CarNumber(3));
    EXPECT_EQ(Level().numberOfMoves, 17) << "nothing that turns takes a tap";
}

TEST_F(EscapeRules, ATapAtWhatIsTurningIsRefusedAndOnlyACarBlinks) {
    Play({". v .", ". R ^*", "> . ."});
    TapCell({1, 1}, 0.1);
    // Car 2 is heading for cell (1, 2), where the rotator is bringing car 1. The tap is refused
    // and costs no move, and it is car 1 that blinks.
    TapCell({0, 2});
    EXPECT_TRUE(IsBlinking(CarNumber(1))) << "the car that is being turned into its way";
    Wait(0.3);
    ASSERT_TRUE(Level().listRotators[0]->isRotating);
    TapCell({1, 0});
    EXPECT_TRUE(std::ranges::none_of(Level().listCars, [](const Car* car) { return IsBlinking(*car); }));
    EXPECT_EQ(Level().numberOfMoves, 19);
    Wait(0.5);
    EXPECT_EQ(CarNumber(0).gridPos, GridPos(1, 0));
    EXPECT_EQ(CarNumber(2).gridPos, GridPos(0, 2));
    ExpectSoundBoard();
}

TEST_F(EscapeRules, ALevelEndsByItsMovesAndItsCars) {
    struct Case {
        std::vector<std::string> rows;
        int moves;
        std::vector<GridPos> taps;
        bool isWon, isLost;
    };
    // Clearing the board with the last move is a win. The fourth and fifth cases are lost with
    // moves to spare, as two cars face each other or the one left is still hidden. In the last two
    // something can still go: the rotator can turn, or it is stuck but its car can drive up.
    const Case cases[] = {{{"^ . ."}, 1, {{0, 0}}, true, false},
                          {{"^ . ^"}, 1, {{0, 0}}, false, true},
                          {{"> P <"}, 2, {{0, 0}, {2, 0}}, true, false},
                          {{"^ > <"}, 9, {{0, 0}}, false, true},
                          {{"^ . ^2"}, 9, {{0, 0}}, false, true},
                          {{". . .", ". R ^*", ". . ."}, 1, {{1, 1}}, false, true},
                          {{"^ . v", ". R ^*", ". . ."}, 9, {{0, 0}}, false, false},
                          {{"^ P P", "P R ^*", ". P ."}, 9, {{0, 0}}, false, false}};
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::PrintToString(test.rows));
        Play(test.rows, test.moves);
        for (GridPos cell : test.taps)
            TapCell(cell);
        Wait(4);
        EXPECT_EQ(GamePlay().IsWin(), test.isWon);
        EXPECT_EQ(IsLost(), test.isLost);
    }
}

TEST_F(EscapeRules, TheHintMarksAFreeCarOrElseARotator) {
    Play({"> ^ ^1"});
    EXPECT_TRUE(Rules().ShowHint());
    EXPECT_TRUE(IsShown("C_1_0/hint"));
    TapCell({1, 0});
    EXPECT_FALSE(IsShown("Cars/hint"));

    Play({". . v", ". R ^*", ". . ."});
    EXPECT_TRUE(Rules().ShowHint());
    EXPECT_TRUE(IsShown("R_1_1/hint"));
    TapCell({1, 1});
    EXPECT_FALSE(IsShown("Cars/hint"));

    Play({"> <"});
    EXPECT_FALSE(Rules().ShowHint());
}

TEST_F(EscapeRules, TheWinWaitsForTheLastHelicopter) {
    Play({"> <"}, 1);
    ASSERT_TRUE(Rules().RemoveRandomCar());
    Wait(1);
    ASSERT_TRUE(Rules().RemoveRandomCar());
    EXPECT_FALSE(Rules().RemoveRandomCar());
    Wait(2.5);
    // No car is left to take, yet 2.5 seconds after the second call the game still goes on; the
    // win has to come within the next second.
    EXPECT_FALSE(GamePlay().IsGameOver());
    Wait(1);
    EXPECT_TRUE(GamePlay().IsWin());
    EXPECT_EQ(PlayerData().levelUnpuzzle, 5);
}

TEST_F(EscapeRules, BannersPastTheListCostItsLastPrice) {
    UnpuzzleConfig config;
    config.unlockBannerCosts = {100, 200, 300};
    // Banners count from 1, so banner 1 costs the first price; 9 is past the list and costs the
    // last, 300, and -1 and 0 cost nothing.
    for (const auto& [banner, cost] : {std::pair(-1, 0), {0, 0}, {1, 100}, {2, 200}, {9, 300}})
        EXPECT_EQ(config.GetUnlockBannerCost(banner), cost);
}

class EscapeRush : public EscapeBoard, public testing::WithParamInterface<int> {
protected:
    // The test's parameter is the frame rate, so Frames(GetParam()) is one second of play.
    void Frames(int count) {
        while (count-- > 0)
            driver.Step(1.0 / GetParam());
    }

    void QuickTap(const Node& node) {
        const Vec2 point = Car::MainCamera().WorldToScreenPoint(node.Position());
        platform.input.Press(point);
        Frames(1);
        platform.input.Release(point);
        Frames(1);
    }
};

TEST_P(EscapeRush, TwoCarsBoundForOneCellEndOnTwo) {
    for (int gap = 0; gap < 8; ++gap) {
        // Cars 0 and 2 both aim for cell (3, 3), where car 4 stops the one coming down and car 3
        // the one coming from the left. The gap shifts, a frame at a time, which of them gets
        // there first.
        Play({". . . v . ^", ". . . . . .", ". . . . . .", "> . . . < .", ". . . ^ . ."});
        Rules().StartMoveCar(CarNumber(0));
        Frames(gap);
        Rules().StartMoveCar(CarNumber(2));
        Frames(2 * GetParam());
        ExpectSoundBoard();
    }
}

TEST_P(EscapeRush, WildTapsLeaveTheBoardSound) {
    Levels::Dice dice(GetParam());
    for (int round = 0; round < 12 && !HasFailure(); ++round) {
        Play({"v . v . . v <", "> . >* . . . <", ". v* R ^* . . .", "> . . . . P <", "> . . . v . <", ". > . . . <2 .",
              "^ ^ . ^ ^ . ^"},
             500);
        for (int tap = 0; tap < 40; ++tap) {
            const UnpuzzleObject* object = dice.Pick(Level().listCars);
            QuickTap((dice.Chance(20) ? Level().listRotators[0].Get() : object)->GetNode());
            if (dice.Chance(3) && GamePlay().IsPlaying())
                Rules().RemoveRandomCar();
            // A pause lasts about a twentieth of a second at most: no frame at a rate of 10, up to
            // 7 frames at 144.
            Frames(dice.Below(1 + GetParam() / 20));
        }
        Frames(5 * GetParam());
        ExpectSoundBoard();
    }
}

// Below 60 a frame is cut into even slices, of a length that the rate decides; above it, a slice is a frame.
INSTANTIATE_TEST_SUITE_P(FramesASecond, EscapeRush, testing::Values(10, 24, 30, 60, 90, 144));

} // namespace
} // namespace Vorn::Unpuzzle
