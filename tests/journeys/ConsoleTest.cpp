/*
 * Works the developer console as a person would: taps in a corner of the screen, a typed code, a
 * search field and the entries found with it. The fixture turns these into steps that build on
 * each other, from opening the console to choosing an option in an entry's list. The tests then
 * check that an entry changes the running game, the profile or the services, and often restart to
 * see whether the change lasts. A restart locks the console again, so it has to be unlocked before
 * its next use.
 */
#include "core/config/GameConfig.h"
#include "core/config/ShopConfig.h"
#include "core/flow/GamePlayGroup.h"
#include "devtools/ModuleController.h"
#include "devtools/console/AccessCode.h"
#include "devtools/console/CheatCode.h"
#include "engine/canvas/input/EventSystem.h"
#include "engine/scene/Time.h"
#include "playtest/Script.h"
#include "services/ServiceData.h"
#include "services/ServicesController.h"
#include "services/abtest/ABTestController.h"
#include "services/abtest/AnalyticABTestModule.h"
#include "services/ads/placements/BannerAdsUI.h"
#include "support/Journey.h"
#include "support/Services.h"
#include "ui/UIGroup.h"
#include "zoomjam/ZoomjamGroup.h"
#include "zoomjam/board/ZoomjamLevel.h"

#include <nlohmann/json.hpp>

using namespace Vorn;
using namespace VornModules;

namespace {

using enum ShowCheatCodeState;

// Journey supplies the driver and the scripted platform, and GameAccess the game's own state. The
// console is looked up on each call and not kept in a field, so the helpers stay right across a
// restart.
class Console : public Journey, public GameAccess {
protected:
    using Journey::Journey;

    void StartAndSettle() {
        Start();
        Wait(1);
    }

    static CheatCode& GetConsole() { return *ModuleController::GetCheatCode(); }
    static ShowCheatCodeState State() { return GetConsole().State(); }
    // The code depends on the date, so it is worked out from the platform's clock at the moment of
    // use.
    std::string Code() const { return GetOTPPassword(Global<DevToolsConfig>(), platform.wallClock); }

    void TapCorner(int times) {
        for (int i = 0; i < times; ++i)
            Tap(Vec2(20, 150));
    }

    // The right code is accepted as soon as it is typed, without a tap on Send. A failed ASSERT
    // leaves only this helper, and the test that called it goes on.
    void Unlock() {
        TapCorner(8);
        driver.Type(Code());
        ASSERT_EQ(State(), ShowCheatCode);
    }

    void StartUnlocked() {
        StartAndSettle();
        Unlock();
    }

    void Fill(const std::string& field, const std::string& text) {
        Tap(field);
        driver.Type(text);
    }

    /// Searches for the entry, so that it is on the screen, and taps it.
    void Use(const std::string& entry) {
        Fill("Search", entry);
        Tap(entry);
    }

    // The entry's input has to be filled before the tap on the entry, which is what reads it.
    void Use(const std::string& entry, const std::string& input) {
        Fill("Search", entry);
        Fill(entry + " input", input);
        Tap(entry);
    }

    // Opens the entry's list and scrolls until the option can be tapped. The entry must still be
    // on the screen after the tap, because its position tells where to hold the pointer.
    void Choose(const std::string& entry, const std::string& option) {
        Use(entry);
        const Vec2 list = *Playtest::FindTap(entry).point - Vec2(0, 60);
        platform.input.Move(list);
        // The first big turn goes to one end of the list, wherever it stood, and the single
        // notches then walk back through it. An option already in view is tapped without
        // scrolling. An option that is still out of reach after these eight turns makes the final
        // Tap fail.
        for (const float notches : {100.0f, -1.0f, -1.0f, -1.0f, -1.0f, -1.0f, -1.0f, -1.0f}) {
            if (CanTap(option))
                break;
            platform.input.Turn(notches);
            Wait(0.1);
        }
        Tap(option);
    }

    // The test's name is the variant's up to the last underscore: "AB_20240909_v54" is version v54
    // of "AB_20240909". The test is chosen first, and then the version.
    void ChooseVariant(const std::string& variant) {
        Choose("AB Test Config", variant.substr(0, variant.rfind('_')));
        Choose("AB Test Version", variant);
    }
};

TEST_F(Console, TheEighthCornerTapInARowAsksForTheCode) {
    StartAndSettle();
    TapCorner(7);
    // A tap elsewhere sets the count back, so the seven taps before it do not add to the seven
    // after it. Only the next one is the eighth in a row.
    Tap(Vec2(20, 500));
    TapCorner(7);
    EXPECT_EQ(Playtest::ReadState()["console"], "Hide");
    TapCorner(1);
    EXPECT_EQ(Playtest::ReadState()["console"], "ShowPasswordInput");
    EXPECT_EQ(Services().GetEventCount("open_cheat"), 1);

    // Yesterday's code is not accepted while typing, and sending it closes the console. Today's
    // then works even with a space in front.
    driver.Type(GetOTPPassword(Global<DevToolsConfig>(), platform.wallClock.AddDays(-1)));
    EXPECT_EQ(State(), ShowPasswordInput);
    Tap("Send");
    EXPECT_EQ(State(), Hide);

    TapCorner(8);
    driver.Type(" " + Code());
    EXPECT_EQ(State(), ShowCheatCode);
    EXPECT_EQ(Services().GetEventCount("unlock_cheat"), 1);
}

TEST_F(Console, OnceUnlockedOrInTheEditorThreeTapsOpenIt) {
    StartUnlocked();
    Tap("Close");
    TapCorner(3);
    EXPECT_EQ(State(), ShowCheatCode);
    // The short way in lasts only until the game closes: after a restart three taps do nothing
    // again, unless the device is an editor.
    Restart();
    TapCorner(3);
    EXPECT_EQ(State(), Hide);

    platform.device.isEditor = true;
    Restart();
    TapCorner(3);
    EXPECT_EQ(State(), ShowCheatCode);
}

TEST_F(Console, OnlyAListedDeviceIsLetInWithoutTheCode) {
    // A device that has no advertising id does not match a blank one on the list.
    ChangeServices(driver, [](auto& local) { local.isAdvertisingIdDown = true; });
    platform.assetOverrides["resources/PrebuildData.json"] = R"(["", " "])";
    StartAndSettle();
    TapCorner(8);
    EXPECT_EQ(State(), ShowPasswordInput);
    EXPECT_FALSE(Services().IsHaveIDFA());

    ChangeServices(driver, [](auto& local) { local.isAdvertisingIdDown = false; });
    // The id has to be requested again, as the first attempt was made while the service was down.
    Services().RequestUserIdfa();
    const std::pair<std::string, ShowCheatCodeState> cases[] = {
        {R"(["", "another"])", ShowPasswordInput},
        {"not a list", ShowPasswordInput},
        {R"(["another", ")" + Services().UserIDFA() + R"("])", ShowCheatCode}};
    // The game is not restarted between the cases, so a changed list must count at the next
    // opening. Text that is not a list lets nobody in, and neither does a blank entry once the
    // device has an id.
    for (const auto& [list, state] : cases) {
        platform.assetOverrides["resources/PrebuildData.json"] = list;
        TapCorner(8);
        EXPECT_EQ(State(), state) << list;
    }
}

TEST_F(Console, SearchIgnoresLetterCaseAndTheOverlaysShow) {
    StartUnlocked();
    Fill("Search", "fPs");
    EXPECT_FALSE(CanTap("Toggle Debug Log"));
    Tap("Show FPS");
    Wait(2);
    EXPECT_TRUE(CanTap("Hide FPS"));
    EXPECT_TRUE(Sees("16.7 ms (60 fps)"));
    // A hundred frames of 0.05 s give the display time to forget the faster frames before them: 1
    // / 0.05 is 20 frames a second.
    for (int frame = 0; frame < 100; ++frame)
        driver.Step(0.05);
    EXPECT_TRUE(Sees("50.0 ms (20 fps)"));

    Log::Warning("a line to look for");
    Use("Show Log Viewer");
    EXPECT_TRUE(Sees("a line to look for"));
    Tap("Close");
    EXPECT_FALSE(Sees("a line to look for"));

    TapCorner(3);
    Use("Applovin MAX Mediation Debugger");
    EXPECT_TRUE(Sees("House ads"));
    Tap("Close");
    // Closing the debugger must give input back to the game, or no later tap would arrive.
    EXPECT_TRUE(EventSystem::Current()->IsRunning());
}

TEST_F(Console, TheListScrollsByItsBar) {
    StartUnlocked();
    // Shows that the entry is out of reach at first; otherwise the check after the drag would
    // prove nothing.
    EXPECT_FALSE(CanTap("Game/isHaveImproveNotice: False"));
    driver.Drag({527, 820}, {527, 10});
    EXPECT_TRUE(CanTap("Game/isHaveImproveNotice: False"));
}

TEST_F(Console, AGrantIsAddedAndTextThatDoesNotParseChangesNothing) {
    StartUnlocked();
    const int gold = PlayerData().Gold();
    // A negative amount is accepted as well, so the two grants come to 250 - 50 = 200.
    Use("Add Gold", "250");
    Use("Add Gold", "-50");
    EXPECT_EQ(PlayerData().Gold(), gold + 200);

    // A valid value is stored first, so that the check below can tell whether the text "two" has
    // replaced it.
    Use("AB Test Semi Override", "2");

    // The inputs below are reported as exceptions, which the driver has to be told to expect.
    // "12x" must not pass as 12, and "nan", which many number parsers accept, must not reach the
    // time scale.
    driver.allowsExceptions = true;
    Use("Add Gold", "12x");
    Use("Time Scale", "nan");
    Use("AB Test Semi Override", "two");
    EXPECT_TRUE(Logged("\"12x\" is not a number"));
    EXPECT_EQ(PlayerData().Gold(), gold + 200);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Services().ABTest()->GetValue(ABTestController::SEMI_OVERRIDE_CHEAT_VERSION, -1), 2);

    const std::pair<const char*, const char*> errors[] = {
        {"Exception", "Cheat Code Exception"}, {"OutOfRange", "array::at"}, {"Null", "empty handle"}};
    for (const auto& [option, message] : errors) {
        Choose("Create Exception!!!!!", option);
        EXPECT_TRUE(Logged(message)) << option;
        // The console must stay usable after each exception, as the next pass opens the list
        // again.
        EXPECT_TRUE(CanTap("Close"));
    }
}

TEST_F(Console, AFlagEditReachesTheRecordInForce) {
    StartUnlocked();
    ChooseVariant("AB_20240909_v54");
    // The label carries the current value, so using the entry that says False turns the flag on,
    // and from then on the entry is named True.
    Use("Game/isHaveWinStreak: False");
    Use("Game/sagaMapVersion", "3");
    EXPECT_TRUE(GetGame().isHaveWinStreak);
    EXPECT_EQ(GetGame().sagaMapVersion, 3);

    // A new record puts the flag back, and its entry must not be left over beside the new one.
    ChooseVariant("AB_20240909_v55");
    Tap("Close");
    TapCorner(3);
    EXPECT_FALSE(GetConsole().GetCheatCodeParam("Game/isHaveWinStreak: True"));
    // The first use takes the game's flags off the list and the second puts them back. The flag
    // must then appear with the value of the new record.
    Use("Toggle Game Params");
    EXPECT_FALSE(GetConsole().GetCheatCodeParam("Game/isHaveWinStreak: False"));
    Tap("Toggle Game Params: False");
    EXPECT_TRUE(GetConsole().GetCheatCodeParam("Game/isHaveWinStreak: False"));
}

TEST_F(Console, AForcedVariantSwitchesItsFeatureOnAndOutlastsARestart) {
    // The values are of mixed types, flags and version numbers, so they are held as JSON. The
    // settings are turned into a JSON tree too, which lets each one be looked up by its name.
    const std::tuple<const char*, const char*, Json> cases[] = {
        {"AB_20231130_v2", "isHaveObstacle", true},        {"AB_20231208_v5", "isHaveUnpuzzleMode", true},
        {"AB_20231208_v6", "isLevelUnlockCar", true},      {"AB_20231216_v8", "isHaveBarrierMode", true},
        {"AB_20240119_v13", "isHaveUnpuzzleModeV2", true}, {"AB_20240404_v28", "isCarMovePassThrough", true},
        {"AB_20240412_v32", "hasLifeCollision", true},     {"AB_20240419_v34", "isHaveTimerV2", true},
        {"AB_20240510_v36", "hasLifeToPlay", true},        {"AB_20240705_v45", "isHaveRemoteStuckPoint", true},
        {"AB_20240802_v48", "isHaveAdverty", true},        {"AB_20240621_v44", "isHaveWinStreak", true},
        {"AB_20240202_v16", "challengeModeVersion", 2},    {"AB_20240524_v41", "sagaMapVersion", 3},
        {"AB_20240909_v56", "isLimitRewardAds", true}};
    StartUnlocked();
    for (const auto& [variant, flag, value] : cases) {
        ChooseVariant(variant);
        EXPECT_EQ(ToJsonTree(GetGame())[flag], value) << variant;
        Restart();
        EXPECT_EQ(ToJsonTree(GetGame())[flag], value) << variant << " after a restart";
        // The restart has locked the console, and the next pass needs it open.
        Unlock();
    }
}

TEST_F(Console, AForcedVariantPutsItsModeWithinReach) {
    // The last one is played. The race opens at level 11.
    const std::pair<const char*, const char*> cases[] = {{"AB_20240621_v44", "btnWinStreak"},
                                                         {"AB_20240119_v13", "btnEscape"}};
    StartAndSettle();
    Run("set level 11\nrestart");
    // Neither button may be there before its variant is forced, though the player's level is
    // already high enough.
    for (const auto& [variant, button] : cases)
        EXPECT_FALSE(CanTap(button)) << button;
    for (const auto& [variant, button] : cases) {
        Unlock();
        ChooseVariant(variant);
        Restart();
        Tap(button);
        EXPECT_NE(Playtest::ReadState()["focus"], "ScreenHomeSaga") << variant;
    }
    // The loop ends on the Escape screen, so this button starts that mode. The order of the cases
    // therefore matters.
    Tap("btnPlay");
    WaitUntil([] { return GamePlay().IsPlaying(); });
    EXPECT_EQ(PlayerData().currentGameMode, GameMode::Escape);
}

TEST_F(Console, NoAdsGrantsRewardsAtOnceUntilItIsSwitchedBack) {
    StartUnlocked();
    // The list must not be empty, since all_of is true for an empty one. Inactive placeholders are
    // collected too, and each is judged by its own switch, whatever its parents are set to.
    const auto placeholdersOn = [] {
        const auto placeholders = UI().GetNode().GetAllInChildren<BannerAdsUI>(true);
        return !placeholders.empty() && std::ranges::all_of(placeholders, [](BannerAdsUI* placeholder) {
            return placeholder->GetNode().IsActiveSelf();
        });
    };
    EXPECT_TRUE(placeholdersOn());
    EXPECT_TRUE(IsShown("houseBanner"));
    Use("Toggle NoAds");
    bool isRewarded = false;
    // No time passes between the request and the check, so the reward has to be given inside the
    // call, without an ad.
    Services().ShowRewardAds([&] { isRewarded = true; });
    EXPECT_TRUE(isRewarded);
    EXPECT_TRUE(Pool::Get<ServiceData>().isNoAds);
    EXPECT_FALSE(IsShown("houseBanner"));
    EXPECT_FALSE(placeholdersOn());
    Use("NoAds: True");
    EXPECT_FALSE(Pool::Get<ServiceData>().isNoAds);
    EXPECT_FALSE(Pool::Get<ServiceData>().isNoAdsReward);
    EXPECT_TRUE(placeholdersOn());
    // The banner disappears at once but takes a while to come back, hence the wait.
    WaitUntil([] { return IsShown("houseBanner"); });
}

TEST_F(Console, BothResetsQuitAndWipeTheProfileAndOneKeepsTheTest) {
    StartAndSettle();
    for (const bool keepsTest : {true, false}) {
        Unlock();
        ChooseVariant("AB_20240621_v44");
        Use("Add Gem", "777");
        // The restart proves that the gems were saved; without it a reset that wiped nothing could
        // go unnoticed.
        Restart();
        ASSERT_GE(PlayerData().Gem(), 777);

        Unlock();
        Use(keepsTest ? "RESET Player Data but same AB test" : "RESET Player Data!!!!!");
        // The reset closes the game by itself, so it has to be started again before the new
        // profile can be read.
        ASSERT_FALSE(driver.IsRunning());
        StartAndSettle();
        EXPECT_LT(PlayerData().Gem(), 777);
        EXPECT_EQ(GetGame().isHaveWinStreak, keepsTest);
    }
}

TEST_F(Console, ALevelJumpStartsThatLevel) {
    StartUnlocked();
    Use("Set Level", "12");
    // The boards are numbered from 0, so level 12 is the board Level_L11.
    EXPECT_TRUE(GamePlay().IsPlaying());
    EXPECT_TRUE(IsShown("Level_L11"));
    Use("Set Level Daily Challenge", "7");
    EXPECT_EQ(PlayerData().currentGameMode, GameMode::DailyChallenge);
    // The number typed for the daily challenge is not stored as it is: 7 becomes 3.
    EXPECT_EQ(PlayerData().levelDailyChallenge, 3);
}

TEST_F(Console, TheDesktopKeysStepThroughLevelsButNotWhileTypingOrOnAPhone) {
    StartAndSettle();
    Run("key LeftArrow");
    EXPECT_EQ(PlayerData().level, 1);
    // Left at level 1 has no effect. Three steps right and one left then give 1 + 3 - 1 = 3.
    Run("key RightArrow\nkey RightArrow\nkey RightArrow\nkey LeftArrow");
    EXPECT_EQ(PlayerData().level, 3);
    // The new board has the same name as the old one, so only the reference, which empties when
    // its node is destroyed, shows that the level was really started again.
    const Ref<Node> board = Playtest::FindNodes("Level_L2").at(0);
    Run("key R");
    EXPECT_FALSE(board);
    EXPECT_TRUE(IsShown("Level_L2"));

    // The keys must do nothing on a phone, and nothing while the search field has the focus.
    platform.device.isMobile = true;
    Run("key RightArrow");
    platform.device.isMobile = false;
    Unlock();
    Fill("Search", "gold");
    Run("key RightArrow\nkey Return");
    EXPECT_EQ(PlayerData().level, 3);

    // The keys step through the ladder being played, and 74 is the last hard level, so a step to
    // the right stays there.
    Use("Set Level Hard", "74");
    Tap("Close");
    Run("key RightArrow");
    EXPECT_EQ(PlayerData().levelChallengeHard, 74);
}

TEST_F(Console, TheLevelKeysOfOneFrameEachStartAGameInTurn) {
    StartAndSettle();
    PlayerData().level = 5;
    Run("key R");
    // Right, Left and R, all on the same frame.
    for (const Key key : {Key::RightArrow, Key::LeftArrow, Key::R}) {
        // Pressed and released before the next step, so a key that is already up when the frame
        // runs must still count.
        platform.input.SetKey(key, true);
        platform.input.SetKey(key, false);
    }
    std::vector<std::string> boards;
    Ref<Node> board = GetZoomjamLevel().LevelObject();
    for (int frame = 0; frame < 20; ++frame) {
        driver.Step();
        // The boards are told apart by node and not by name, as the last two are both Level_L4.
        // From level 5 the keys lead to 6, back to 5 and then to 5 once more, and each start must
        // show as a board of its own.
        if (Node* now = &GetZoomjamLevel().LevelObject(); now != board.Get()) {
            boards.push_back(now->Name());
            board = *now;
        }
    }
    EXPECT_THAT(boards, testing::ElementsAre("Level_L5", "Level_L4", "Level_L4"));
    EXPECT_EQ(PlayerData().level, 5);
}

TEST_F(Console, AJumpToALevelWithoutAFileIsLoggedAndPlayGoesOn) {
    StartUnlocked();
    Use("Set Level", "3");
    driver.allowsExceptions = true;
    Use("Set Level Hard", "9999");
    EXPECT_TRUE(Logged("challengehard/L9999"));
    // Exceptions are forbidden again before play goes on: the failed jump must leave nothing
    // behind that breaks the way home or the next start, which is still level 3.
    driver.allowsExceptions = false;
    Tap("Close");
    Tap("btnSettings");
    Tap("btnHome");
    WaitUntil([] { return Playtest::ReadState()["focus"] == "ScreenHomeSaga"; });
    Tap("btnPlay");
    WaitUntil([] { return IsShown("Level_L2"); });
}

TEST_F(Console, ACountdownCanBeCutShortAndALevelWonOrLostOnDemand) {
    StartUnlocked();
    Use("Set Level Rescue", "3");
    Use("Set Time Countdown", "2");
    // The limit of 5 s leaves room for the 2 s set above but would not let an uncut countdown pass
    // unnoticed for long.
    WaitUntil([] { return GamePlay().IsGameOver(); }, 5);

    Use("Set Level", "5");
    Use("Set LEVEL_WIN");
    EXPECT_TRUE(GamePlay().IsWin());
    Tap("Close");
    Run("key RightArrow");
    // The win and the key together lead from 5 to 6, one step and not two.
    EXPECT_EQ(PlayerData().level, 6);
    EXPECT_TRUE(GamePlay().IsPlaying());
}

TEST_F(Console, TheProgressEntriesRewriteTheProfile) {
    StartUnlocked();
    Use("Complete All Crazy Challenge Levels");
    EXPECT_EQ(PlayerData().levelChallengeCrazy, 74);
    EXPECT_EQ(PlayerData().completedChallengeCrazy.size(), 74u);
    // The two ladders are kept apart, so finishing the crazy one must not touch the hard one.
    EXPECT_TRUE(PlayerData().completedChallengeHard.empty());
    Use("Reset Crazy Challenge Levels");
    EXPECT_TRUE(PlayerData().unlockedChallengeCrazy.empty());

    Use("Unlock All Car In Shop");
    // Used twice, so that the count below would be 2 for a car entered again. A car is expected
    // once if it can be unlocked at random or is the one with id 0, and otherwise not at all.
    Use("Unlock All Car In Shop");
    for (const CarData& car : Config().shopConfig->carItemData)
        EXPECT_EQ(std::ranges::count(PlayerData().unlockedCarSkin, car.id), car.isUnlockedRandom || car.id == 0);

    Use("Add GiftBox Saga Map Pieces", "10");
    EXPECT_EQ(PlayerData().JigsawPiecesSagaMap(), 4);
}

TEST_F(Console, ATestNotificationIsScheduledAtTheNextPause) {
    StartAndSettle();
    Run("set level 4\nrestart");
    Unlock();
    Use("Send Test Notification", "25");
    // The first 19 characters of the ISO text end with the seconds, so fractions of a second do
    // not matter. The file is read only after the pause, which is when the notification is handed
    // over.
    const DateTime due = platform.wallClock.AddSeconds(25);
    driver.Pause(1);
    EXPECT_THAT(Files::Read(platform.dataFolder / "services/notifications.jsonl").value(),
                testing::HasSubstr(due.ToIso().substr(0, 19)));
}

TEST_F(Console, TheDebugLogSwitchIsReadAgainAtTheNextStart) {
    StartUnlocked();
    EXPECT_EQ(Log::Filter(), LogLevel::Warning);
    Use("Toggle Debug Log");
    EXPECT_EQ(Log::Filter(), LogLevel::Info);
    Restart();
    EXPECT_EQ(Log::Filter(), LogLevel::Info);
}

TEST_F(Console, ASecondHostDestroysItselfAndPublishesNothing) {
    StartAndSettle();
    const CheatCode* first = &GetConsole();
    // The host is added inactive, so that both components are in place before either of them
    // wakes. On waking they must notice the console already there, remove their own node and leave
    // the published one as it was.
    Node& host = Node::Root().AddChild("secondHost", false);
    host.Add<ModuleController>();
    host.AddChild("console").Add<CheatCode>();
    host.SetActive(true);
    Wait(0.1);
    EXPECT_FALSE(Node::Root().Find("secondHost"));
    EXPECT_EQ(&GetConsole(), first);
}

/// The console in the editor, where it is never unlocked and a tap in an opening corner closes it.
class EditorConsole : public Console, public testing::WithParamInterface<Vec2> {
protected:
    // The base is built before the parameter interface, yet GetParam may be used here, because
    // GoogleTest keeps the parameter in a static that is set before the test object is made.
    EditorConsole() : Console({.width = int(GetParam().x), .height = int(GetParam().y), .isEditor = true}) {}
};

TEST_P(EditorConsole, TheSearchFieldLiesOutsideTheOpeningCorners) {
    StartAndSettle();
    // In the editor three taps are enough. Afterwards a tap in a corner would close the console,
    // so the field has to keep clear of it along its full width.
    for (int i = 0; i < 3; ++i)
        Tap(Vec2(10, 10));
    ASSERT_EQ(State(), ShowCheatCode);
    Fill("Search", "f");
    // The field's far end, 300 units wide on a screen 1080 wide.
    Tap(*Playtest::FindTap("Search").point + Vec2(149 * std::min(GetParam().x / 1080, 1.0f), 0));
    // The tap before this was 149 units from the middle of the field, one short of its edge at
    // 150. On a screen 360 wide that shrinks to about 50, while screens wider than 1080 keep the
    // 149.
    driver.Type("ps");
    EXPECT_EQ(State(), ShowCheatCode);
    EXPECT_TRUE(CanTap("Show FPS"));
    EXPECT_FALSE(CanTap("Toggle Debug Log"));
}

// The sizes lie below, at and above a width of 1080, where the field stops growing, and two of
// them are wider than they are high.
INSTANTIATE_TEST_SUITE_P(Widths, EditorConsole,
                         testing::Values(Vec2(360, 640), Vec2(540, 960), Vec2(1080, 1920), Vec2(1440, 1080),
                                         Vec2(2560, 1440)));

} // namespace
