#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Graphic.h"
#include "engine/platform/Screen.h"
#include "journeys/HomeJourney.h"
#include "meta/saga/HomeSagaMapScroller.h"
#include "meta/saga/HomeSagaPathItem.h"

using namespace Vorn;

namespace {

class SagaMapJourney : public HomeJourney {
protected:
    using HomeJourney::HomeJourney;

    /// Where the player's level stands when the map comes to rest, in the units of the canvas.
    static constexpr float LEVEL_ABOVE_MIDDLE = 300;

    static SagaMap::HomeSagaMapScroller& Map() { return *Home().homeSagaMapScroller; }

    static SagaMap::HomeSagaPathItem& Item(int level) {
        return *Playtest::FindNodes(fmt::format("SagaMapItem-{}", level)).at(0)->Get<SagaMap::HomeSagaPathItem>();
    }

    /// In the units of the canvas.
    static float AboveMiddle(int level) {
        const RectTransform& home = RectTransform::Of(Home().GetNode());
        const float unitsPerPixel = home.Size().y / home.ScreenRect().height;
        return (RectTransform::Of(Item(level).GetNode()).ScreenRect().Center().y - home.ScreenRect().Center().y) *
               unitsPerPixel;
    }

    static int CountNodes(const Node& node) {
        int count = 1;
        for (const Node* child : node.Children())
            count += CountNodes(*child);
        return count;
    }

    /// How many objects the map holds once it has been dragged a long way back.
    int ObjectsAfterScrolling() {
        const float before = Map().Scroller().ScrollPosition();
        for (int i = 0; i < 8; i++)
            driver.Drag({270, 300}, {270, 850});
        EXPECT_GT(Map().Scroller().ScrollPosition(), before + 7200);
        return CountNodes(Map().GetNode());
    }
};

TEST_F(SagaMapJourney, OpensOnThePlayersLevelFromItsFirstFrame) {
    Start();
    for (const int level : {1, 10, 11, 57, 5000}) {
        PlayerData().level = level;
        Restart();
        EXPECT_NEAR(AboveMiddle(level), LEVEL_ABOVE_MIDDLE, 1) << level;
        Wait(0.2);
        EXPECT_NEAR(AboveMiddle(level), LEVEL_ABOVE_MIDDLE, 1) << level;
        EXPECT_EQ(Playtest::FindNodes("parking/car").size(), 1u);
        EXPECT_TRUE(Item(level).car->GetNode().IsActiveInHierarchy());
    }
}

// The player's level, and the two before it, one of which may be a rescue still to play, are seen whole beside the
// buttons of the home: when the map opens, once it has glided on after a win, and when it is scrolled back to its
// start.
class SagaMapOnEachShape : public SagaMapJourney, public testing::WithParamInterface<Vec2> {
protected:
    SagaMapOnEachShape()
        : SagaMapJourney({.width = static_cast<int>(GetParam().x), .height = static_cast<int>(GetParam().y)}) {}

    /// Waits for the map to come to rest and the banner to show under it.
    void SettleWithBanner() {
        Wait(1);
        WaitUntil([] { return IsShown("houseBanner"); });
    }

    /// Says which of the levels from `first` to `last` lies under a button, a tab or the banner.
    static std::string Covered(int first, int last) {
        std::vector<const Graphic*> controls;
        const Node& banner = *Playtest::FindNodes("houseBanner").at(0);
        for (const Graphic* graphic : Global<CanvasSystem>().VisibleGraphics()) {
            const Node& node = graphic->GetNode();
            if ((node.IsUnder(Home().GetNode()) && !node.IsUnder(Map().GetNode()) && node.Name() != "topShade") ||
                &node == &banner || node.IsUnder(banner))
                controls.push_back(graphic);
        }
        std::string covered;
        for (int level = std::max(first, 1); level <= last; ++level) {
            const Rect seen = Item(level).imageState->GetRectTransform().ScreenRect();
            if (!RectTransform::Of(Home().GetNode()).ScreenRect().Contains(seen.Center()))
                covered += fmt::format(" {} out of sight;", level);
            for (const Graphic* control : controls)
                if (seen.Overlaps(control->GetRectTransform().ScreenRect()))
                    covered += fmt::format(" {} under {};", level, control->GetNode().Path());
        }
        return covered;
    }
};

TEST_P(SagaMapOnEachShape, NoButtonCoversTheLevelsWithinReach) {
    Start();
    // At level 20 the first two rescues wait on the map, the second of them two levels back.
    for (const auto& [level, rescue] : {std::pair(1, 1), {5, 1}, {20, 1}, {18, 2}}) {
        PlayerData().level = level;
        PlayerData().levelRescue = rescue;
        Restart();
        SettleWithBanner();
        EXPECT_EQ(Covered(level - 2, level), "") << "level " << level;
    }

    Run("set level 19\nrestart");
    WinAndGoHome();
    SettleWithBanner();
    ASSERT_EQ(PlayerData().level, 20);
    ASSERT_TRUE(Item(18).rescueCar->GetNode().IsActiveSelf()) << "the second rescue still waits";
    EXPECT_EQ(Covered(18, 20), "") << "after the glide from level 19";

    PlayerData().level = 1;
    Restart();
    SettleWithBanner();
    const Vec2 low(Screen::Width() / 2.0f, Screen::Height() * 0.4f), high = low + Vec2(0, Screen::Height() * 0.4f);
    for (int i = 0; i < 8; i++)
        driver.Drag(high, low);
    Wait(1);
    ASSERT_FALSE(IsShown("SagaMapItem-1"));
    for (int i = 0; i < 12; i++)
        driver.Drag(low, high);
    SettleWithBanner();
    EXPECT_NEAR(AboveMiddle(1), LEVEL_ABOVE_MIDDLE, 1) << "the map opens where the player can scroll back to";
    EXPECT_EQ(Covered(1, 1), "") << "scrolled back to the start";
}

INSTANTIATE_TEST_SUITE_P(Shapes, SagaMapOnEachShape, testing::Values(Vec2(450, 1050), Vec2(540, 960), Vec2(720, 960)));

// The clouds drift across the map, over the road and the scenery but never over a level.
TEST_F(SagaMapJourney, NoCloudHidesALevel) {
    Start();
    for (const int level : {1, 5, 20}) {
        PlayerData().level = level;
        Restart();
        int overlaps = 0, seen = 0;
        for (int second = 0; second < 12; ++second) {
            Wait(1);
            // From the back: a cloud covers the nodes that came before it.
            std::vector<Rect> nodes;
            for (const Graphic* graphic : Global<CanvasSystem>().VisibleGraphics()) {
                const Rect rect = graphic->GetRectTransform().ScreenRect();
                if (graphic->GetNode().Name() == "imageState")
                    nodes.push_back(rect);
                else if (graphic->GetNode().Name() == "cloud")
                    for (const Rect& node : nodes)
                        overlaps += rect.Intersection(node).width > 0 && rect.Intersection(node).height > 0;
            }
            seen += static_cast<int>(nodes.size());
        }
        EXPECT_GT(seen, 12);
        EXPECT_EQ(overlaps, 0) << "a cloud is drawn over a node of level " << level;
    }
}

TEST_F(SagaMapJourney, HoldsNoMoreObjectsAtLevel5000ThanAtLevel50) {
    StartAt(50);
    const int early = ObjectsAfterScrolling();
    Run("set level 5000\nrestart");
    EXPECT_LE(ObjectsAfterScrolling(), early);
}

TEST_F(SagaMapJourney, AfterThreeWinsItGlidesOnWhileTheCarDrivesUp) {
    StartAt(19);
    WinAndGoHome(3);
    ASSERT_EQ(PlayerData().level, 22);
    driver.Step();
    const RectTransform& car = Item(22).car->GetRectTransform();
    EXPECT_NEAR(AboveMiddle(19), LEVEL_ABOVE_MIDDLE, 100);
    EXPECT_NEAR(car.AnchoredPosition().y, -1095, 80);
    Wait(0.7);
    EXPECT_NEAR(AboveMiddle(22), LEVEL_ABOVE_MIDDLE, 1);
    EXPECT_EQ(car.AnchoredPosition(), Vec2(0));
    EXPECT_EQ(Map().LastLevel(), 22);
    EXPECT_FALSE(Home().isPlayCarSagaMapAnim);
}

TEST_F(SagaMapJourney, VersionThreeMarksJigsawLevelsAheadAndRepeatsItsSigns) {
    auto signs = [](int from) {
        std::string row;
        for (int level = from; level < from + 4; level++) {
            const auto& item = Item(level);
            row += item.barrier->IsActiveSelf()      ? 'B'
                   : item.pedestrian->IsActiveSelf() ? 'P'
                   : item.train->IsActiveSelf()      ? 'T'
                                                     : '.';
        }
        return row;
    };
    StartAt(12, "flag sagaMapVersion 3\nflag isHaveRescueMode false");
    for (const auto& [level, hasPiece] : {std::pair(10, false), {14, false}, {15, true}, {20, true}})
        EXPECT_EQ(Item(level).jigsawGiftBoxIcon->IsActiveSelf(), hasPiece) << level;
    EXPECT_FALSE(IsShown("levelFlag"));

    Run("set level 40\nrestart");
    EXPECT_EQ(signs(40)[0], 'T');
    Run("set level 102\nrestart");
    const std::string first = signs(102);
    EXPECT_NE(first, "....");
    Run("set level 786\nrestart");
    EXPECT_EQ(signs(786), first);
}

TEST_F(SagaMapJourney, OnlyVersionOneKeepsOneLandscape) {
    auto landscape = [] {
        return Playtest::FindNodes("SagaPath-1/background").at(0)->Get<Image>()->GetSprite().Name();
    };
    StartAt(15, "flag sagaMapVersion 1");
    EXPECT_EQ(landscape(), "map/town/ground");
    Run("flag sagaMapVersion 2\nrestart");
    EXPECT_EQ(landscape(), "map/desert/ground");
}

} // namespace
