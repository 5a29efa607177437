/*
 * Plays the shop by tapping named buttons, then compares the profile, the nodes on screen and the
 * cars in the scene. StartAt gives each test its level and the profile it needs, and later steps
 * build on what earlier ones left. Expected models and pictures come from the shop's
 * configuration, where a car's number in the profile is also its index in the catalogue.
 */
#include "HomeJourney.h"
#include "core/config/GameConfig.h"
#include "core/config/ShopConfig.h"
#include "core/flow/GamePlayGroup.h"
#include "engine/base/Strings.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/scroll/ScrollView.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Models.h"
#include "engine/render/model/Model.h"
#include "meta/shop/ScreenShop.h"
#include "meta/shop/ScreenUnlockNewCar.h"
#include "meta/shop/UIShopItem.h"
#include "zoomjam/vehicle/Car.h"
#include "zoomjam/vehicle/CarParticle.h"
#include "zoomjam/vehicle/CarSkin.h"

namespace Vorn {
namespace {

// The accessors look their objects up on each call, so no test holds on to a screen or a car
// across a Restart().
struct ShopJourney : HomeJourney {
    static const ShopConfig& Catalogue() { return *Config().shopConfig; }
    static ScreenShop& Shop() { return *UI().GetScreenShop(); }
    static std::vector<Zoomjam::Car*> CarsInSight() { return Node::Root().GetAllInChildren<Zoomjam::Car>(); }

    /// Checks that a car in sight is the catalogue's car with the catalogue's trail.
    static void ExpectInSight(int carId, int trailId) {
        // A car is recognised by sharing its mesh with the catalogue's model, as the scene may
        // hold several cars.
        const auto cars = CarsInSight();
        const auto car = std::ranges::find_if(cars, [&](Zoomjam::Car* it) {
            return it->carSkin->GetMeshRenderer()->mesh == Models::Get(Catalogue().carItemData[carId].model).mesh;
        });
        // This leaves only the helper, not the calling test, but it keeps the end iterator from
        // being dereferenced below.
        ASSERT_NE(car, cars.end());
        const auto& trails = (*car)->carParticle->trailList;
        // Exactly the wanted trail may be active. Each trail's node name, in lower case, must also
        // lead to the catalogue's picture: a name that becomes "flames" needs "trails/flames".
        for (const ItemData& trail : Catalogue().trailItemData) {
            EXPECT_EQ(trails.at(trail.id)->IsActiveSelf(), trail.id == trailId);
            EXPECT_TRUE(Sprite("trails/" + ToLower(trails[trail.id]->Name())) == trail.imgDisplay) << trail.id;
        }
    }

    void WatchAdAt(std::string_view button) {
        WaitForAds(driver);
        Hammer(button);
        WatchAd(driver);
        Wait(2);
        EXPECT_FALSE(IsAdShowing());
    }
};

TEST_F(ShopJourney, ACarAndATrailAreBoughtOnceRevealedAndSeenOnTheNextBoard) {
    // After one car at 350 and one trail at 250, 700 gold is left. A second purchase could be paid
    // for, so it would show in the final sum.
    StartAt(6, "set gold 1300");
    EXPECT_EQ(PlayerData().unlockedCarSkin, std::vector{0});
    EXPECT_EQ(PlayerData().unlockedTrail, std::vector{0});

    Tap("btnShopCar");
    Hammer("btnRandom");
    // The draw is random, so the item is read back from the profile and the later checks follow
    // it.
    const int car = PlayerData().currentSkinIndex;
    EXPECT_FALSE(CanTap("btnNext"));
    ExpectInSight(car, 0);
    Hammer("btnNext");
    Wait(1.5);
    EXPECT_TRUE(CarsInSight().empty());
    EXPECT_TRUE(Shop().listItemCar[car]->imgFrameEquipped->GetNode().IsActiveSelf());

    Tap("btnTabTrails");
    Hammer("btnRandom");
    const int trail = PlayerData().currentTrailIndex;
    Tap("btnBack");

    // Restarting first makes the checks below read the saved profile, not the one in memory.
    Restart();
    EXPECT_EQ(PlayerData().gold, 1300 - 350 - 250);
    EXPECT_EQ(PlayerData().unlockedCarSkin, (std::vector{0, car}));
    EXPECT_EQ(PlayerData().unlockedTrail, (std::vector{0, trail}));
    Tap("btnPlay");
    Wait(1);
    ExpectInSight(car, trail);
}

TEST_F(ShopJourney, AnAdMakesUpThePriceOfTheLastTrailWhichTheListScrollsTo) {
    // Trail 0 is always owned, so 9 is the one left to draw. The price is 250 and the ad has to
    // bring the missing 50, which leaves no gold.
    StartAt(6, "set gold 200\nset unlockedTrail [1,2,3,4,5,6,7,8]");
    Tap("btnShopCar");
    Tap("btnTabTrails");
    EXPECT_FALSE(CanTap("btnRandom"));
    WatchAdAt("btnWatchAds");
    EXPECT_EQ(LastEvent("sra_position")["position"], "shop_gold");
    Tap("btnRandom");
    Wait(1);
    EXPECT_EQ(PlayerData().gold, 0);
    EXPECT_EQ(PlayerData().currentTrailIndex, 9);
    // Without this check, a list too short to scroll would pass the next one with 0 against 0.
    EXPECT_GT(Shop().tabTrails->ScrollPosition(), 0);
    EXPECT_NEAR(Shop().tabTrails->ScrollPosition(), Shop().tabTrails->ScrollRange(), 1);

    // With 9000 gold the price is no obstacle, so the button is off because no trail is left to
    // buy.
    Run("set gold 9000");
    Tap("btnBack");
    Tap("btnShopCar");
    EXPECT_TRUE(IsShown("tabTrails") && !IsShown("tabCars"));
    EXPECT_FALSE(CanTap("btnRandom"));
}

TEST_F(ShopJourney, ThePodiumShowsThePlayersCarAndOnTheTrailsTabTheTrailBehindIt) {
    StartAt(6, "set unlockedCarSkin [0,2]\nset currentSkinIndex 2\nset unlockedTrail [0,3]\nset currentTrailIndex 3");
    const auto pictureOf = [](std::string_view name) {
        return Playtest::FindNodes(name).at(0)->Get<Image>()->GetSprite().Name();
    };
    const std::string car = Catalogue().carItemData[2].imgDisplay.Name();
    Tap("btnShopCar");
    EXPECT_EQ(pictureOf("podium/imgItem"), car);
    EXPECT_FALSE(IsShown("podium/imgTrail"));

    Tap("btnTabTrails");
    EXPECT_EQ(pictureOf("podium/imgItem"), car);
    EXPECT_EQ(pictureOf("podium/imgTrail"), "trails/flames");
    // Trail 3 is owned and trail 5 is not, but both cells show the player's car.
    for (const char* cell : {"trail3/imgCar", "trail5/imgCar"})
        EXPECT_EQ(pictureOf(cell), car) << cell;
    Tap("trail0");
    EXPECT_EQ(pictureOf("podium/imgTrail"), "trails/smoke");

    Tap("btnTabCars");
    Tap("car0");
    EXPECT_EQ(pictureOf("podium/imgItem"), Catalogue().carItemData[0].imgDisplay.Name());
    EXPECT_FALSE(IsShown("podium/imgTrail"));
}

TEST_F(ShopJourney, OnlyAnOwnedItemIsPutToUseAndACarIsNewForADay) {
    StartAt(6, "flag sagaMapVersion 3\nset gold 350\nset unlockedCarSkin [2,3,4,5,6,7]");
    Tap("btnShopCar");
    Tap("car1");
    EXPECT_EQ(PlayerData().currentSkinIndex, 0);
    Tap("btnRandom");
    Tap("btnNext");
    EXPECT_EQ(PlayerData().currentSkinIndex, 1);

    // A day has 86400 seconds. This stops a minute short of it, and the 61 seconds further down go
    // past it. Car 2 was given by the script, not bought, and is never marked as new.
    Run("wait 1\nclock 86340");
    Tap("car2");
    EXPECT_EQ(PlayerData().currentSkinIndex, 2);
    EXPECT_TRUE(IsShown("car1/txtNew") && !IsShown("car2/txtNew"));
    Run("clock 61");
    Tap("car0");
    EXPECT_FALSE(IsShown("car1/txtNew"));
}

TEST_F(ShopJourney, EachRevealGoesOnWithItsOwnFlowAndALevelGivesItsCarOnce) {
    StartAt(13, "flag isLevelUnlockCar true\nset gold 350\nset unlockedCarSkin [1,2,3,4,6,7,8,9,10,11]");
    Tap("btnPlay");
    Tap("btnNext");
    Wait(1);
    EXPECT_TRUE(IsShown("ScreenInGame") && !IsShown("envUnlockNewCar"));
    ExpectInSight(5, 0);

    // Taking cars away gives the shop something to sell again, while car 5 stays owned for the
    // count at the end. This reveal must lead back to the shop, not to a board.
    Run("set unlockedCarSkin [0,5]");
    EventController::RaiseEvent(EventList::GamePlay::LEVEL_CLEAR);
    UI().ShowScreen(Shop());
    Tap("btnRandom");
    Tap("btnNext");
    Wait(1);
    EXPECT_TRUE(Shop().IsShow());

    // The third flow is set up by hand, and its button must end at the home with no screen left
    // open.
    UI().GetScreenUnlockNewCar()->unlockCarStrategy = UnlockCarStrategy::Regular;
    UI().ShowScreen(UI().GetScreenUnlockNewCar());
    GamePlay().ShowEnvironment(&GamePlay().envUnlockNewCar->GetNode());
    Tap("btnNext");
    Wait(1);
    EXPECT_EQ(UI().CountScreenShowing(), 0);
    EXPECT_TRUE(IsShown("envHomeScreen"));

    Restart();
    Tap("btnPlay");
    EXPECT_TRUE(IsShown("ScreenInGame"));
    EXPECT_EQ(std::ranges::count(PlayerData().unlockedCarSkin, 5), 1);
}

TEST_F(ShopJourney, FreeGemsComeOnceInEightHoursWhateverTheClockDoes) {
    StartAt(7, "set gem 0");
    Tap("btnShopGem");
    WatchAdAt("claimBtn");
    // The cut-off text matches 07:59:50 to 07:59:59, which leaves the test some seconds after the
    // claim.
    EXPECT_TRUE(Sees("07:59:5"));

    const auto returnAfter = [&](std::string_view seconds) {
        Run(fmt::format("clock {}\nrestart", seconds));
        Tap("btnShopGem");
        Wait(0.5);
        EXPECT_FALSE(CanTap("claimBtn"));
    };
    // Setting the clock far back must neither free the gems nor stretch the wait beyond eight
    // hours.
    returnAfter("-1000000000");
    EXPECT_TRUE(Sees("07:59:5"));
    EXPECT_EQ(PlayerData().gem, 20);
    // Eight hours are 28800 seconds. At 28790 the button is still locked, and the ten seconds of
    // waiting open it.
    returnAfter("28790");
    Wait(10);
    WatchAdAt("claimBtn");
    EXPECT_EQ(PlayerData().gem, 40);
}

} // namespace
} // namespace Vorn
