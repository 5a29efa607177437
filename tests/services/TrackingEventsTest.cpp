/*
 * Pins down the name, the parameters, their order and their values for the analytics events. Spell
 * turns an event into one line of text, SetContext fills the profile with numbers that can be told
 * apart, and the tests compare the line with the expected one. A parameter read from the wrong
 * field therefore shows up as a wrong number. The events take their values from the shared game
 * state when their parameters are asked for, so the state has to be set before Spell is called.
 */
#include "services/ServicesTest.h"

#include "core/flow/GamePlayGroup.h"
#include "services/tracking/TrackingEvents.h"
#include "zoomjam/ZoomjamData.h"
#include "zoomjam/ZoomjamGroup.h"

using namespace Vorn;
namespace Event = Vorn::TrackingEvent;

namespace {

/// The name, then each parameter in order: `click_play level:7 mode:'normal'`.
std::string Spell(const Event::AnalyticEvent& event) {
    // The text keeps the kind of a value visible as well. Strings get quotes, a bool prints as
    // true or false, and a flag sent as an integer prints as 1 or 0, so "result:false" and "buy:0"
    // are different kinds of parameter.
    std::string text = event.Name();
    for (const auto& [key, value] : event.GetParams()) {
        const char* quote = std::holds_alternative<std::string>(value) ? "'" : "";
        // The visitor is generic, so a type added to the variant must be one that fmt can format,
        // or this stops compiling.
        std::visit([&](const auto& typed) { text += fmt::format(" {0}:{1}{2}{1}", key, quote, typed); }, value);
    }
    return text;
}

class TrackingEvents : public ServicesTest {
protected:
    /// Gives every number that an event can read a value of its own.
    static void SetContext(GameMode mode) {
        PlayerSecret& player = PlayerData();
        player.currentGameMode = mode;
        // The two levels differ on purpose. Most events report levelTracking, hence the "level:7"
        // and "normal_level:7" below, while RemoteStuckPoint reports level, hence its "level:8".
        player.level = 8;
        player.levelTracking = 7;
        player.levelChallengeHard = 3;
        player.levelChallengeCrazy = 11;
        player.levelUnpuzzleTracking = 4;
        player.levelDailyChallenge = 12;
        player.dailyChallengeCount = 13;
        player.levelRescue = 14;
        player.ticket = 15;
        player.totalGiftBoxSagaMapClaimed = 16;
        player.totalRewardWatchedToday = 17;
        player.gold = 50;
        // Shifts the session by whatever is missing, so that LevelSessionCount comes to 2 from
        // whatever value Boot left. If the count stood at 1, the session grows by 1; a second call
        // adds 0. This relies on the count following the session one for one.
        player.session += 2 - player.LevelSessionCount();
        GetZoomjamData().totalLivesSpent = 18;
        GetZoomjamData().isClaimedExtraLife = true;
    }
};

// The events are built before the game boots and before SetContext runs. One that copied the state
// on construction would carry older numbers and fail here, while the arguments given to it, such
// as "a" or 9, are its own from the start.
TEST_F(TrackingEvents, EachHasItsNameAndReadsItsParametersWhenPushed) {
    using namespace Event;
    // These endings are shared by groups of events. Their numbers come from SetContext and from
    // the ChallengeHard mode chosen below: 7 is levelTracking, 3 is levelChallengeHard and 4 is
    // levelUnpuzzleTracking.
    const std::string state = " level:7 move_count:0 vehicle_escape:0";
    const std::string plus = " level:7 mode:'challenge' id_level:3";
    const std::string challenge = " challenge_level:3 challenge_type:'hard' normal_level:7";
    const std::string escape = " escape_level:4 normal_level:7";
    // A new event needs a line here with its exact text. The strings passed in are single letters,
    // so it is easy to see where an argument lands: in the name, as in "click_btn_a", or in a
    // parameter, as in "position:'b'". BuyChallenge shows that arguments win over the state, since
    // it reports the level 9 and the crazy mode it was given although the current mode is the hard
    // one.
    const std::pair<AnalyticEvent, std::string> cases[] = {
        {OpenCheat(), "open_cheat"},
        {UnlockCheat(), "unlock_cheat"},
        {PlayLevel(), "play_level level:7"},
        {PlayLevelFirstTime(), "play_level_first_time level:7"},
        {GameOver(), "game_over level:7 time:42 session_count:2 result:false move_count:0 vehicle_escape:0"},
        {ShowScreenLose("a", "b"), "show_scr_lose mode:'challenge' id_level:3 lose_type:'a' car_moved:'b' "
                                   "vehicle_escape:0 lives_count:18 extra_life:true lose_times:1"},
        {ClickBtnResult("a"), "click_btn_a" + state},
        {ClickBtnResultGold("a"), "click_btn_a" + state + " spare_gold:50"},
        {ClickBtnRetry("a", "b"), "click_btn_a" + state + " spare_gold:50 lose_type:'b'"},
        {RewardAds("a"), "reward_ads_a" + state},
        {ClickBtnContinue("a", "b", true),
         "click_btn_continue" + plus + " move_count:0 vehicle_escape:0 lose_type:'a' cost_type:'b' buy_successful:1"},
        {RewardAdsGold("a"), "reward_ads_a_gold level:7 spare_gold:50"},
        {ClickBtnGold("a"), "click_a level:7 spare_gold:50"},
        {ClickBtnGoldMode("a", "b", "c"), "click_a level:7 spare_gold:50 mode:'b' id_screen:'c'"},
        {ClickBtnCollection("a"), "click_choose_collection level:7 collection_id:'a'"},
        {ClickBtn("a"), "click_btn_a level:7"},
        {ClickBtnLuckyWheelPosition("a", "b"), "click_btn_a level:7 position:'b'"},
        {ClickBtnSpinType("a", "b"), "click_btn_a level:7 type_spin:'b'"},
        {ClickBtnClaimTicket("a"), "click_btn_a level:7 count_ticket:15"},
        {ChallengeModeEvent("a"), "a" + challenge},
        {ClickBtnInChallengeMode("a"), "click_btn_in_challenge_mode" + challenge + " button:'a'"},
        {ClickBtnBonusTime(1), "click_btn_bonustime" + challenge + " vehicle_escape:0 time_bonus:1"},
        {BuyChallenge(GameMode::ChallengeCrazy, 9, false),
         "buy_challenge challenge_level:9 challenge_type:'crazy' normal_level:7 buy:0"},
        {ClickBtnInDailyChallenge("a"), "click_btn_in_dailypuzzle id_button:'a' daily_count:13 level_daily:12"},
        {EscapeModeEventName("a"), "a" + escape},
        {UnlockEscapeLevel("a"), "unlock_escape_level" + escape + " cost_unlock:'a'"},
        {ClickBtnUnpuzzle("a"), "click_btn_a" + escape},
        {ClickBtnUnpuzzlePosition("a", "b"), "click_btn_a" + escape + " position:'b'"},
        {ClickBtnAddMove(1), "click_btn_addmoves" + escape + " times_show_per_level:1"},
        {EscapeLose("a", 1), "escape_lose" + escape + " type_lose:'a' times_in_escape:1"},
        {RewardAdsGameMode("a", "b"), "reward_ads_a level:7 play_mode:'b' escape_level:4"},
        {UseHelperGameMode("a", "b", "c"), "use_helper_a level:7 play_mode:'b' escape_level:4 cost_type:'c'"},
        {SettingsStatus("a", true, false), "status_a status:1 changed_default:0"},
        {SFAPosition("a"), "sfa_position level:7 position:'a'"},
        {SRAPosition("a"), "sra_position level:7 position:'a'"},
        {ClickBtnSkipRescue(), "click_skip_level mode:'rescue' id_level:14"},
        {ShowGemShop(), "show_gemshop level:7"},
        {ClickBtnLevelPlus("a", false), "click_btn_a" + plus + " buy_successful:0"},
        {ClickBtnLevelPlusCost("a", true, "b"), "click_btn_a" + plus + " buy_successful:1 cost_type:'b'"},
        {Event::PopUpRating("a"), "click_btn_feature_rating level:7 id_button:'a'"},
        {LivesTracking("a", "b"), "lives_a" + plus + " id_button:'b'"},
        {ShowAudioAds(), "show_audio_ads" + plus},
        {CloseAudioAds(true), "close_audio_ads" + plus + " auto_close:1"},
        {ClickBtnRewardGiftBoxSagaMap("a"), "click_btn_reward_sagamap level:7 id_button:'a' giftbox_count:16"},
        {ClickBtnPlayWinStreak("a", true), "click_btn_play_winstreak level:7 cost_type:'a' buy_successful:1"},
        {ClickBtnInFeatureWinStreak("a"), "click_btn_in_feature_winstreak level:7 id_button:'a'"},
        {LoseWinStreak("a"), "lose_winstreak level:7 type_lose:'a'"},
        {ShowQuitWinStreak(), "show_quit_winstreak level:7"},
        {RemoteStuckPoint("a", 1, 2, "b"), "rm_cf_a level:8 data_level_seed:1 data_level_custom:2 feature_rm_cf:'b'"},
        {Event::ImproveNotice("a", "b"), "a_newchallenge" + plus + " id_new_challenge:'b'"},
        {AdsDaily("a"), "click_btn_feature_adsdaily level:7 id_button:'a' adsdaily_progress:17"},
    };
    Boot();
    // This has to follow Boot, as it changes the profile of the running game.
    SetContext(GameMode::ChallengeHard);
    // The clock must move between the two marks. Their distance of 42 seconds is the "time:42"
    // that GameOver reports.
    GetGame().SetTimeStartLevel();
    driver.MoveClock(42);
    GetGame().SetTimeEndLevel();
    // EXPECT_EQ lets the loop go on after a mismatch, so one run lists all the events that differ.
    for (const auto& [event, expected] : cases)
        EXPECT_EQ(Spell(event), expected);
}

TEST_F(TrackingEvents, TheGameModeChoosesTheLevelThatIsReported) {
    // Each mode has a level number of its own in SetContext, so the id_level shows which field was
    // read: 7, 11, 12 or 14. Escape adds neither a mode nor an id.
    const std::pair<GameMode, std::string> cases[] = {
        {GameMode::Normal, " mode:'normal' id_level:7"},
        {GameMode::ChallengeCrazy, " mode:'challenge' id_level:11"},
        {GameMode::DailyChallenge, " mode:'dailypuzzle' id_level:12"},
        {GameMode::Rescue, " mode:'rescue' id_level:14"},
        {GameMode::Escape, ""},
    };
    Boot();
    for (const auto& [mode, expected] : cases) {
        SetContext(mode);
        EXPECT_EQ(Spell(Event::ShowAudioAds()), "show_audio_ads level:7" + expected);
        // Challenge events know two kinds. None of the modes in this table is ChallengeHard, and
        // they all give the crazy level 11, even Normal; the hard level 3 is covered by the test
        // above.
        EXPECT_EQ(Spell(Event::ChallengeModeEvent("a")), "a challenge_level:11 challenge_type:'crazy' normal_level:7");
    }
}

} // namespace
