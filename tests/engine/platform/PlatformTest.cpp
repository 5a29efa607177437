/*
 * Checks the services that the platform gives the game: assets, pointer input, window shape,
 * dates, clock, random numbers and web addresses. Where a test needs a platform it builds a
 * ScriptedPlatform, feeds it input or settings directly, and reads the result through the static
 * calls the game itself uses.
 */
#include "engine/platform/Clock.h"
#include "engine/platform/Random.h"
#include "engine/platform/Resources.h"
#include "engine/platform/host/DesktopPlatform.h"
#include "engine/platform/host/ScriptedPlatform.h"

#include <gmock/gmock.h>
#include <set>

namespace Engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Resources, APathCannotLeaveTheAssetsFolder) {
    // The running program is a file that surely exists, so a false from Exists for its absolute
    // path is a refusal and not a missing file.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
    for (const std::string& path : {program.string(), "../" + program.filename().string()}) {
        EXPECT_FALSE(Resources::Exists(path)) << path;
        EXPECT_THAT([&] { Resources::Load(path); }, ThrowsMessage<AssetError>(HasSubstr("outside")));
    }
    EXPECT_TRUE(Resources::List("..").empty());
    EXPECT_THAT([] { Resources::Load("art/none.svg"); }, ThrowsMessage<AssetError>(HasSubstr("art/none.svg")));
}

TEST(Input, TapsInsideOneFrameReachOneSliceEachAtTheirOwnPosition) {
    ScriptedPlatform platform;
    platform.input.Press({1, 0});
    platform.input.Move({2, 0});
    platform.input.Release({3, 0});
    platform.input.Press({4, 0});
    platform.input.Move({5, 0});

    std::string seen;
    // A slice takes at most one press or release. The move to 2 is folded into the release at 3,
    // while the move to 5 waits for the slice after the press at 4, so that press is still seen
    // where it happened.
    for (int slice = 0; slice < 4; ++slice) {
        platform.input.BeginSlice();
        seen += std::string(Input::PointerDown() ? "down" : "") + (Input::PointerUp() ? "up" : "") +
                (Input::PointerHeld() ? "+" : "-") + std::to_string(static_cast<int>(Input::PointerPosition().x)) + " ";
    }
    EXPECT_EQ(seen, "down+1 up-3 down+4 +5 ");
}

TEST(Input, WithoutMultiTouchASecondFingerIsIgnored) {
    ScriptedPlatform platform;
    Input::SetMultiTouch(false);
    platform.input.Press({1, 1}, 1);
    platform.input.Press({9, 9}, 2);
    platform.input.Release({9, 9}, 2);
    platform.input.BeginSlice();
    // A second slice gives the events after the first press their turn; had the other finger
    // counted, it would show here.
    platform.input.BeginSlice();
    EXPECT_TRUE(Input::PointerHeld());
    EXPECT_EQ(Input::PointerPosition(), Vec2(1, 1));
}

TEST(Window, ShapesOutsideThePortraitRangeGetBars) {
    const auto fit = [](int width, int height) {
        const Display area = FitPortrait(width, height);
        return std::vector{area.left, area.bottom, area.width, area.height};
    };
    // Shapes from 3:7 to 3:4 are used whole, both limits included. The wide window is cut to 1080
    // * 3/4 = 810 across, with (1920 - 810) / 2 = 555 on the left; the tall one to 300 * 7/3 = 700
    // high, with 150 below.
    EXPECT_EQ(fit(450, 1050), (std::vector{0, 0, 450, 1050}));
    EXPECT_EQ(fit(720, 960), (std::vector{0, 0, 720, 960}));
    EXPECT_EQ(fit(1920, 1080), (std::vector{555, 0, 810, 1080}));
    EXPECT_EQ(fit(300, 1000), (std::vector{0, 150, 300, 700}));
}

TEST(DateTime, CountsTicksFromYearOne) {
    // 719,162 days of 86,400 seconds lie between the start of year 1 and 1970, at ten million
    // ticks a second.
    EXPECT_EQ(DateTime::FromUnixSeconds(0).Ticks(), 621'355'968'000'000'000);
    const DateTime leapDay(2024, 2, 29, 23, 59, 30);
    // 31 days of January and 29 of February. The weekday counts from Sunday as 0, so 4 is a
    // Thursday.
    EXPECT_EQ(leapDay.DayOfYear(), 60);
    EXPECT_EQ(leapDay.DayOfWeek(), 4);
    EXPECT_EQ(leapDay.AddSeconds(30.25).ToIso(), "2024-03-01T00:00:00.25");
    EXPECT_EQ(leapDay.Date().ToString(), "2024-02-29 00:00:00");
    // Out of range values stop at the last year or at tick 0 instead of wrapping round.
    EXPECT_EQ(DateTime(INT64_MAX).AddDays(1e30).Year(), 9999);
    EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MIN).Ticks(), 0);
}

TEST(DateTime, ReadsOnlyRealMoments) {
    EXPECT_EQ(DateTime::Parse("2024-03-09"), DateTime(2024, 3, 9));
    // The offset is accepted but not applied: the time stays 18:05 as written.
    EXPECT_EQ(DateTime::Parse("2024-03-09T18:05:01.5+07:00"), DateTime(2024, 3, 9, 18, 5, 1).AddSeconds(0.5));
    // Besides the empty text: a leap day in a common year, hour 24, an hour without minutes,
    // trailing text, and year 0.
    for (const char* text : {"", "2023-02-29", "2024-03-09T24:00:00", "2024-03-09T18", "2024-03-09x", "0000-01-01"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
}

TEST(Clock, LocalTimeFollowsTheZone) {
    ScriptedPlatform platform;
    platform.zoneOffset = TimeSpan::FromHours(-11);
    // Eleven hours behind, so the scripted clock stands at 10:00 on 12 March in universal time.
    EXPECT_EQ(Clock::Now(), DateTime(2025, 3, 11, 23));
    EXPECT_EQ(Clock::ToUniversal(Clock::Now()), Clock::UtcNow());
}

TEST(Random, AnIntegerRangeLeavesOutItsUpperEnd) {
    const ScriptedPlatform platform;
    std::set<int> drawn;
    // With four equally likely values, the chance that 200 draws miss a given one is 0.75 to the
    // power 200, about 1 in 10^25.
    for (int draw = 0; draw < 200; ++draw)
        drawn.insert(Random::Range(-2, 2));
    EXPECT_EQ(drawn, (std::set{-2, -1, 0, 1}));
    // An empty range gives its lower end.
    EXPECT_EQ(Random::Range(5, 5), 5);
}

TEST(Device, OnlyWebAddressesAreOpened) {
    const ScriptedPlatform platform;
    Device::OpenAddress("file:///bin/sh");
    Device::OpenAddress("https://example.org/");
    EXPECT_EQ(platform.openedAddresses, std::vector<std::string>{"https://example.org/"});
}

} // namespace
} // namespace Engine
