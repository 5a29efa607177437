/*
 * Checks the shipped config files and the rules that read them. Most tests set fields of the
 * shared player or game state, call a config's method and compare what it returns or writes back.
 * The fixture loads the shop for each test, while the other configs are loaded where they are
 * needed.
 */
#include "core/config/ChallengeConfig.h"
#include "core/config/ConfigFile.h"
#include "core/config/DailyChallengeConfig.h"
#include "core/config/HomeConfig.h"
#include "core/config/ShopConfig.h"
#include "core/config/WinStreakConfig.h"
#include "core/flow/RescueLevels.h"
#include "engine/platform/Resources.h"
#include "scene/ConfigAssets.h"
#include "sdk/local/cards/HouseTips.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>
#include <set>

namespace Vorn {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class ConfigTest : public EngineTest {
protected:
    PlayerSecret& player = GameAccess::PlayerData();
    Game& game = GameAccess::GetGame();
    std::shared_ptr<ShopConfig> shop = LoadConfig<ShopConfig>("shop");
};

TEST_F(ConfigTest, TheShippedFilesNameOnlyWhatExists) {
    LoadGameConfig();
    // Loading must add nothing to the log, so even a complaint that does not throw fails the test.
    EXPECT_EQ(log, std::vector<std::string>());
    for (const CarData& car : shop->carItemData)
        EXPECT_TRUE(Resources::Exists("models/" + car.model + ".model")) << car.model;
}

TEST_F(ConfigTest, EveryMechanicHasAHouseCardAndBannerWithPicturesOfTheirOwn) {
    const auto tips = LoadConfig<Sdk::Local::HouseTips>("house_ads");
    // A multiset, so that a picture used twice counts as 2 and fails the check for exactly 1
    // below. A plain set would hide the sharing.
    std::multiset<std::string> pictures;
    for (const auto& tip : tips->cards)
        pictures.insert(tip.picture.Name());
    for (const auto& tip : tips->banners)
        pictures.insert(tip.picture.Name());
    std::set<std::string> topics;
    for (const auto& topic : tips->topics) {
        topics.insert(topic.topic);
        pictures.insert(topic.card.picture.Name());
        pictures.insert(topic.banner.picture.Name());
    }
    for (const auto& topic : tips->topics)
        for (const Sprite& picture : {topic.card.picture, topic.banner.picture})
            EXPECT_TRUE(picture && pictures.count(picture.Name()) == 1) << topic.topic << " " << picture.Name();
    for (const EnumMember& mechanic : EnumMembers<Mechanic>())
        EXPECT_TRUE(topics.contains(std::string(mechanic.name))) << mechanic.name;
    // Equal sizes mean that no topic is listed twice, since the set drops duplicates.
    EXPECT_EQ(topics.size(), tips->topics.size());
}

TEST_F(ConfigTest, ABadFileIsNamedWithItsField) {
    // The override is valid JSON with an empty list, so the failure comes from the field's own
    // check and not from parsing.
    platform.assetOverrides["config/level_win.json"] = R"({"carSprites": [], "bannerSprites": []})";
    EXPECT_THAT(LoadGameConfig,
                ThrowsMessage<std::exception>(HasSubstr("config/level_win.json: carSprites: expected two sprites")));
    EXPECT_THAT([] { LoadConfig<HomeConfig>("absent"); },
                ThrowsMessage<std::exception>(HasSubstr("config/absent.json")));
}

TEST_F(ConfigTest, TheDailyPickAvoidsTheLastThreeThemes) {
    const auto daily = LoadConfig<DailyChallengeConfig>("daily_challenge");
    EXPECT_EQ(daily->GetCurrentDailyChallengeData(), nullptr);
    daily->SetDailyChallengeData();
    EXPECT_EQ(daily->GetCurrentDailyChallengeData(), &daily->dailyChallengeData[1]);
    // One pick is already made, so the second happens at count 2. The history then holds 2 themes,
    // and 3 from count 3 onwards.
    for (player.dailyChallengeCount = 2; player.dailyChallengeCount < 30; ++player.dailyChallengeCount) {
        // Copied before the pick, which adds the new theme to the history and would make the
        // comparison find itself.
        const std::vector<ThemeType> before = player.lastDailyChallengeTheme;
        daily->SetDailyChallengeData();
        EXPECT_EQ(std::ranges::count(before, player.lastDailyChallengeTheme.back()), 0);
        EXPECT_EQ(std::ssize(player.lastDailyChallengeTheme), std::min(player.dailyChallengeCount, 3));
    }
}

TEST_F(ConfigTest, RescuesWaitAtTheirLevelsUntilPlayed) {
    game.isHaveRescueMode = true;
    const auto waiting = [] {
        std::vector<int> levels;
        for (int level = 1; level <= 40; ++level)
            if (HomeConfig::IsDisplayLevelRescue(level))
                levels.push_back(level);
        return levels;
    };
    EXPECT_EQ(waiting(), (std::vector{10, 18, 24, 29, 34, 39}));
    // Rescues are numbered from 1, so 5 means that the first four are played and those at 34 and
    // 39 remain.
    player.levelRescue = 5;
    EXPECT_EQ(waiting(), (std::vector{34, 39}));
    // The number is one more than the rescue levels below the given level. Level 29 has 10, 18 and
    // 24 below it and gives 4; level 35 has five below it and gives 6.
    for (const auto& [level, number] : {std::pair{5, 1}, {19, 3}, {29, 4}, {35, 6}})
        EXPECT_EQ(RescueLevels::NextNumberAt(level), number);
}

TEST_F(ConfigTest, ChallengeNoticesNeedGoldAndProgress) {
    const auto challenge = LoadConfig<ChallengeConfig>("challenge");
    // Level 6 passes once there is gold, and level 5 fails with the same gold, so both conditions
    // are shown to matter.
    player.level = 6;
    EXPECT_FALSE(challenge->IsShowNotiHard());
    player.gold = 10000;
    EXPECT_TRUE(challenge->IsShowNotiHard());
    player.level = 5;
    EXPECT_FALSE(challenge->IsShowNotiHard());
    // The crazy notice depends on finished hard challenges: 9 are too few and 10 are enough.
    player.completedChallengeHard.resize(9);
    EXPECT_FALSE(challenge->IsShowNotiCrazy());
    player.completedChallengeHard.resize(10);
    EXPECT_TRUE(challenge->IsShowNotiCrazy());
}

TEST_F(ConfigTest, GiftBoxCarsAreNotSoldOnTheThirdMap) {
    game.sagaMapVersion = 3;
    // Each car drawn is unlocked and so leaves the draw; the loop ends when no car is left and
    // null comes back.
    while (const ItemData* car = shop->GetRandomCarItemData())
        ShopConfig::SetItemState(player.unlockedCarSkin, *car, ItemState::Unlocked);
    EXPECT_THAT(player.unlockedCarSkin, testing::UnorderedElementsAre(1, 2, 3, 4, 5, 6, 7));
    EXPECT_TRUE(shop->GetRandomGiftBoxCarItemData()->isUnlockByGiftBox);
    // With the same cars unlocked, the second map still has one to offer.
    game.sagaMapVersion = 2;
    EXPECT_NE(shop->GetRandomCarItemData(), nullptr);
}

TEST_F(ConfigTest, TrailsAreClaimedOnceEachAndKeepTheirFirstMoment) {
    game.sagaMapVersion = 3;
    std::set<int> claimed;
    bool isSoldOut = false;
    // One call for each trail, although one trail is not there to be claimed. The last call
    // therefore finds nothing and reports that the trails are sold out.
    for (size_t claim = 0; claim < shop->trailItemData.size(); ++claim)
        shop->ClaimRandomTrail([&] { isSoldOut = true; }, [&](int id) { claimed.insert(id); });
    EXPECT_TRUE(isSoldOut);
    EXPECT_EQ(claimed.size(), shop->trailItemData.size() - 1);
    EXPECT_EQ(player.currentTrailIndex, player.unlockedTrail.back());

    const auto times = player.unlockedTrailTime;
    platform.Pass(60);
    // Unlocks a trail again after time has passed. Neither a new entry nor a newer time may
    // appear.
    ShopConfig::SetItemState(player.unlockedTrail, player.unlockedTrailTime, 1, ItemState::Unlocked);
    EXPECT_EQ(times.size(), claimed.size());
    EXPECT_EQ(player.unlockedTrailTime, times);
}

TEST_F(ConfigTest, AuthoringGivesTheShippedAnalyticsIds) {
    ShopConfig authored = *shop;
    // Cleared first, so that a match below proves that SetItemData made the ids and did not just
    // keep the loaded ones.
    for (CarData& car : authored.carItemData)
        car.idEvent.clear();
    const size_t count = shop->carItemData.size();
    // Each of the four lists has one entry per car, as they are matched by index.
    authored.SetItemData({std::vector<ListMaterialConfig>(count), std::vector<Template<Zoomjam::Car>>(count),
                          std::vector<Sprite>(count), std::vector<Sprite>(count)});
    for (size_t index = 0; index < count; ++index)
        EXPECT_EQ(authored.carItemData[index].idEvent, shop->carItemData[index].idEvent);
}

TEST_F(ConfigTest, TheRaceShowsAtItsMilestones) {
    // Winning a race spreads the later milestones: 4, 7 and 8 become 5, 9 and 10, while 1 stays.
    for (const auto& [racesWon, expected] : {std::pair{0, std::vector{1, 4, 7, 8}}, {1, {1, 5, 9, 10}}}) {
        player.totalRacePassed = racesWon;
        std::vector<int> shown;
        // The player's own streak is the loop counter, because the static check takes no argument
        // and reads it from there.
        for (player.currentWinStreak = 0; player.currentWinStreak <= 10; ++player.currentWinStreak)
            if (WinStreakConfig::IsShowScreenWinStreak())
                shown.push_back(player.currentWinStreak);
        EXPECT_EQ(shown, expected);
    }
}

} // namespace
} // namespace Vorn
