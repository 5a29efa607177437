// A session on a clock a year ahead, and then the true date: whatever the calendar owes comes within one full wait.
#include "HomeJourney.h"
#include "core/flow/GamePlayData.h"
#include "core/flow/GamePlayGroup.h"
#include "engine/base/Record.h"
#include "engine/platform/Clock.h"
#include "meta/race/Race.h"
#include "meta/ticket/PopUpHomeTicket.h"

#include <stdexcept>

namespace Vorn {
namespace {

constexpr double MINUTE = 60;
constexpr double HOUR = 60 * MINUTE;
constexpr double DAY = 24 * HOUR;
constexpr double YEAR = 365 * DAY;

class ClockSetBack;

/// One thing that the profile times.
struct TimedThing {
    const char* name;
    int level;
    /// Flags and fields, before the session ahead.
    const char* setUp;
    /// What the player does while the clock is a year ahead.
    std::function<void(ClockSetBack&)> playAhead;
    /// How long the player waits for it on the true clock at most.
    double longestWait;
    /// Whether it has come, once that wait is over.
    std::function<bool(ClockSetBack&)> hasCome;
};

void PrintTo(const TimedThing& thing, std::ostream* out) {
    *out << thing.name;
}

class ClockSetBack : public HomeJourney, public testing::WithParamInterface<TimedThing> {
public:
    using HomeJourney::CanTap;
    using HomeJourney::driver;
    using HomeJourney::IsShown;
    using HomeJourney::Run;
    using HomeJourney::Tap;
    using HomeJourney::Wait;

    /// Starts the game again, and closes the free ticket, which is due whenever the clock has moved far enough.
    void StartAgain() {
        Restart();
        wasTicketOffered = driver.RunUntil([] { return GameAccess::UI().GetPopUpHomeTicket()->IsShow(); }, 2);
        if (wasTicketOffered)
            Tap("PopUpHomeTicket/btnClose");
    }

    bool wasTicketOffered = false;
};

void EnterRace(ClockSetBack& journey, int wins = 0) {
    journey.Tap("btnWinStreak");
    journey.Tap("btnUseGem");
    GameAccess::PlayerData().currentWinStreak = wins;
    journey.Tap("btnBack");
}

bool IsRaceOffered(ClockSetBack& journey) {
    return Race::IsPauseOver() && journey.IsShown("noti");
}

constexpr char RACE[] = "flag isHaveWinStreak true\nflag isHaveRescueMode false\nset gem 20";

const TimedThing TIMED_THINGS[] = {
    {"DailyChallenge", 12, "", [](ClockSetBack& journey) { journey.Run("start DailyChallenge 1\nwait 0.5\nsolve"); },
     DAY,
     [](ClockSetBack&) {
         const PlayerSecret& player = GameAccess::PlayerData();
         return player.dailyChallengeCount == 3 && player.levelDailyChallenge == 1 &&
                player.completedDailyChallengeIndex.empty();
     }},
    {"LifeGivenUp", 12, "flag hasLifeToPlay true",
     [](ClockSetBack&) { GameAccess::GetGamePlayData().DecreaseLivesToPlay("replay"); }, 20 * MINUTE,
     [](ClockSetBack&) { return GameAccess::PlayerData().livesToPlay == GamePlayData::MAX_LIVES_TO_PLAY; }},
    // The game is closed in the middle of a level, which costs a life at the next start.
    {"LevelLeftInTheMiddle", 12, "flag hasLifeToPlay true",
     [](ClockSetBack& journey) { journey.Run("start Normal 12\nwait 1"); }, 20 * MINUTE,
     [](ClockSetBack&) {
         const PlayerSecret& player = GameAccess::PlayerData();
         const int64_t now = Clock::Now().Ticks();
         return player.livesToPlay == GamePlayData::MAX_LIVES_TO_PLAY && player.startTickPlayTime <= now &&
                player.lastTickPlayTime <= now;
     }},
    {"FreeTicket", 5, "", [](ClockSetBack& journey) { EXPECT_TRUE(journey.wasTicketOffered); }, 20 * HOUR,
     [](ClockSetBack& journey) { return journey.wasTicketOffered; }},
    {"FreeGems", 7, "",
     [](ClockSetBack& journey) {
         journey.Tap("btnShopGem");
         WaitForAds(journey.driver);
         journey.Tap("claimBtn");
         WatchAd(journey.driver);
         journey.Wait(2);
     },
     8 * HOUR,
     [](ClockSetBack& journey) {
         journey.Tap("btnShopGem");
         journey.Wait(0.5);
         return journey.CanTap("claimBtn");
     }},
    {"RaceEnd", 11, RACE, [](ClockSetBack& journey) { EnterRace(journey); }, Race::HOURS* HOUR,
     [](ClockSetBack& journey) {
         journey.Wait(5);
         return !GameAccess::PlayerData().isInWinStreak && SentEvents("lose_winstreak").size() == 1;
     }},
    {"PauseAfterARace", 11, RACE,
     [](ClockSetBack& journey) {
         EnterRace(journey);
         GameAccess::GetGamePlayData().FinishWinStreak();
     },
     15 * HOUR, IsRaceOffered},
    // The game is closed with the race won but not yet paid, which pays at the next start.
    {"RaceFinishedWhileAway", 11, RACE, [](ClockSetBack& journey) { EnterRace(journey, Race::WinsNeeded()); },
     15 * HOUR, IsRaceOffered},
    {"DayOfRewardedAds", 7, "flag isLimitRewardAds true",
     [](ClockSetBack&) { GameAccess::PlayerData().totalRewardWatchedToday = 5; }, 0,
     [](ClockSetBack&) { return GameAccess::PlayerData().totalRewardWatchedToday == 0; }},
    {"NewCarLabel", 6, "flag sagaMapVersion 3\nset gold 350\nset unlockedCarSkin [2,3,4,5,6,7]",
     [](ClockSetBack& journey) {
         journey.Tap("btnShopCar");
         journey.Tap("car1");
         journey.Tap("btnRandom");
         journey.Tap("btnNext");
     },
     DAY,
     [](ClockSetBack& journey) {
         journey.Tap("btnShopCar");
         journey.Tap("car0");
         return GameAccess::PlayerData().unlockedCarSkinTime.contains(1) && !journey.IsShown("car1/txtNew");
     }},
};

TEST_P(ClockSetBack, CostsOneFullWaitAtMost) {
    const TimedThing& thing = GetParam();
    StartAt(thing.level, thing.setUp);
    driver.MoveClock(YEAR);
    StartAgain();
    thing.playAhead(*this);

    driver.MoveClock(MINUTE - YEAR);
    StartAgain();
    driver.MoveClock(thing.longestWait);
    StartAgain();
    EXPECT_TRUE(thing.hasCome(*this));
}

INSTANTIATE_TEST_SUITE_P(Each, ClockSetBack, testing::ValuesIn(TIMED_THINGS),
                         [](const auto& info) { return std::string(info.param.name); });

/// Every moment of a record and of the records in it: its 64-bit fields, and the 64-bit values of its maps.
void ForEachMoment(Value record, const std::function<void(int64_t&)>& visit) {
    for (const Field& field : record.GetFields()) {
        if (field.value.Kind() == ValueKind::Long)
            visit(field.value.As<int64_t>());
        else if (field.value.Kind() == ValueKind::Record)
            ForEachMoment(field.value, visit);
        else if (field.value.Kind() == ValueKind::Map)
            field.value.ForEach([&](Value, Value element) {
                if (element.Kind() == ValueKind::Long)
                    visit(element.As<int64_t>());
            });
    }
}

/// Gives each map of moments in the record an entry.
void AddMomentsToMaps(Value record) {
    for (const Field& field : record.GetFields()) {
        if (field.value.Kind() != ValueKind::Map)
            continue;
        try {
            field.value.Add([](Value key, Value element) {
                if (element.Kind() != ValueKind::Long)
                    throw std::invalid_argument("no moment");
                key.Parse("1");
            });
        } catch (const std::invalid_argument&) {
        }
    }
}

using StoredMoments = HomeJourney;

TEST_F(StoredMoments, NoneLiesFurtherAheadThanTheLongestWaitOnceTheGameHasStarted) {
    StartAt(12, "flag isHaveWinStreak true\nflag hasLifeToPlay true\nflag isLimitRewardAds true");
    const DateTime endOfTime(9999, 12, 31, 23, 59, 59);
    AddMomentsToMaps(PlayerData());
    int moments = 0;
    ForEachMoment(PlayerData(), [&](int64_t& moment) {
        moment = endOfTime.Ticks();
        ++moments;
    });
    EXPECT_GE(moments, 12);

    Restart();
    ForEachMoment(PlayerData(), [&](int64_t& moment) {
        EXPECT_LE(DateTime(moment) - Clock::Now(), TimeSpan::FromHours(Race::HOURS)) << moment;
        --moments;
    });
    EXPECT_EQ(moments, 0);
}

} // namespace
} // namespace Vorn
