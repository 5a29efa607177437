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
    static SagaMap::HomeSagaMapScroller& Map() { return *Home().homeSagaMapScroller; }

    static SagaMap::HomeSagaPathItem& Item(int level) {
        return *Playtest::FindNodes(fmt::format("SagaMapItem-{}", level)).at(0)->Get<SagaMap::HomeSagaPathItem>();
    }

    /// In screen heights.
    static float AboveMiddle(int level) {
        return RectTransform::Of(Item(level).GetNode()).ScreenRect().Center().y / Screen::Height() - 0.5f;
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
        EXPECT_NEAR(AboveMiddle(level), 0, 0.01) << level;
        Wait(0.2);
        EXPECT_NEAR(AboveMiddle(level), 0, 0.01) << level;
        EXPECT_EQ(Playtest::FindNodes("parking/car").size(), 1u);
        EXPECT_TRUE(Item(level).car->GetNode().IsActiveInHierarchy());
    }
}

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
    EXPECT_NEAR(AboveMiddle(19), 0, 0.05);
    EXPECT_NEAR(car.AnchoredPosition().y, -1095, 80);
    Wait(0.7);
    EXPECT_NEAR(AboveMiddle(22), 0, 0.01);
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
