/*
 * Lays out a saga map of ten levels a path and checks how many paths it makes, where it scrolls,
 * how it colours levels and how it times a cascade. BuildPath serves as the template from which
 * the scroller makes its paths, and Show sets the progress before it initialises the scroller. The
 * tests then find levels by the names of their nodes.
 */
#include "meta/map/BaseSagaMapScroller.h"
#include "scene/kit/Kit.h"
#include "support/EngineTest.h"

using namespace Vorn;
using namespace Vorn::SagaMap;

namespace {

/// Notes its turn in a cascade.
struct Stop : BaseSagaPathItem {
    // The value -1 means that no timed call has reached this level yet.
    float delay = -1;

    void SetLevelState(bool, bool, float seconds) override { delay = seconds; }
    using BaseSagaPathItem::SetLevelState;
};

/// Ten levels, evenly up a path as tall as the screen.
MapScroller::BaseMapBigItem& BuildPath(Node& node) {
    const auto root = Kit::Element(node).Size(1080, 1920);
    auto& path = root.Add<BaseSagaPath>();
    path.header = root.Group("header");
    path.footer = root.Group("footer");
    for (int i = 0; i < 10; i++) {
        // Ten discs share 1920 units, 192 each. The lowest centre is 96 above the bottom edge, at
        // -960 + 96 = -864, and the highest is at 864.
        const auto disc = root.Picture("kit/circle").At(0, -864 + 192.0f * i).Clickable();
        auto& item = disc.Add<Stop>();
        item.button = disc;
        item.imageState = disc;
        item.textLevel = disc.Label("number", "");
    }
    // This comes after the loop so that the path finds all ten items when it collects them.
    path.UpdateListItem();
    return path;
}

class MapScrollerTest : public EngineTest {
protected:
    MapScrollerTest() {
        const auto view = Kit::MakeCanvas(Root(), "canvas").Group("map").Size(1080, 1920);
        view.Add<RecyclingList>();
        map = view.Add<BaseSagaMapScroller>();
        map->templateBigItem = {"path", BuildPath};
    }

    void Show(int current, int unlocked, int shown) {
        map->SetLevelProgress(current, unlocked, shown);
        map->InitScroller();
        RunFor(0.1);
    }

    Stop& Level(int level) { return *Root().Find(fmt::format("SagaMapItem-{}", level))->Get<Stop>(); }
    BaseSagaPath& PathOf(int level) { return *Level(level).GetNode().GetInParent<BaseSagaPath>(); }

    Ref<BaseSagaMapScroller> map;
};

TEST_F(MapScrollerTest, HasEnoughPathsAndNeverNone) {
    map->InitScroller();
    EXPECT_EQ(map->numberBigItem, 1);
    for (const auto& [levels, paths] : {std::pair(30, 3), {31, 4}, {0, 5}}) {
        // Checked before each Show, so the message cannot come from the rows for 30 and 31 levels.
        // Those need 3 and 4 paths at ten a path, while 0 levels fall back to 5 and log it.
        EXPECT_FALSE(Logged("InitScroller numberBigItem = 0"));
        Show(1, 1, levels);
        EXPECT_EQ(map->numberBigItem, paths) << levels;
    }
    EXPECT_TRUE(Logged("InitScroller numberBigItem = 0"));
}

TEST_F(MapScrollerTest, CentresTheHighestUnlockedLevelWithLevelOneAtTheBottom) {
    Show(19, 21, 30);
    // A height of 0 is the middle of the canvas.
    EXPECT_NEAR(Level(21).GetNode().Position().y, 0, 0.01);
    EXPECT_LT(Level(20).GetNode().Position().y, 0);
    // Levels 21 to 30 are on the last path, which shows the footer. The path of level 20 lies
    // between the two ends and shows neither.
    EXPECT_TRUE(PathOf(21).footer->IsActiveSelf());
    EXPECT_FALSE(PathOf(20).footer->IsActiveSelf() || PathOf(20).header->IsActiveSelf());
    EXPECT_EQ(Level(19).imageState->GetColor().r, 1);
    EXPECT_EQ(Level(21).imageState->GetColor(), Color(0, 1, 0, 1));
    EXPECT_EQ(Level(22).imageState->GetColor(), Color(0.5f, 0.5f, 0.5f, 1));

    Show(1, 1, 30);
    EXPECT_TRUE(PathOf(1).header->IsActiveSelf());
}

TEST_F(MapScrollerTest, ACascadeRunsFromTheLastLevelToTheCurrentOne) {
    Show(3, 3, 10);
    // Levels 3 to 5 take part, 3 at once and 5 after 0.2 seconds, while 2 and 6 on either side
    // stay at -1.
    PathOf(3).SetLevelProgress(3, 5, 5);
    for (const auto& [level, delay] : {std::pair(2, -1.0f), {3, 0}, {5, 0.2f}, {6, -1}})
        EXPECT_FLOAT_EQ(Level(level).delay, delay) << level;
}

} // namespace
