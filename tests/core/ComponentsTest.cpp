/*
 * Checks three display components by stepping the engine and reading the resulting transforms,
 * cell sizes and sprites.
 */
#include "core/components/AspectRatioScaler.h"
#include "core/components/AutoRotate.h"
#include "core/components/LoopFrames.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/layout/GridLayout.h"
#include "support/EngineTest.h"

namespace Vorn {
namespace {

using ComponentsTest = EngineTest;

TEST_F(ComponentsTest, TheScalerFollowsTheTighterSideOfItsParent) {
    RectTransform& parent = RectTransform::Of(Root().AddChild("parent"));
    Node& panel = parent.GetNode().AddChild("panel");
    panel.Add<AspectRatioScaler>();
    Node& grid = parent.GetNode().AddChild("grid");
    grid.Add<AspectRatioScaler>().ScaleGrid({200, 100}, {20, 20});
    // The parent's height stays at 1920. A width of 540 halves the scale, while at 2160 the height
    // holds it at 1.
    for (const auto& [width, scale] : {std::pair{540.0f, 0.5f}, {2160.0f, 1.0f}}) {
        parent.SetSize({width, 1920});
        Step();
        EXPECT_EQ(panel.LocalScale(), Vec3(scale));
        // A scaled grid keeps its node at 1 and shrinks its cells instead, from 200 by 100 to 100
        // by 50.
        EXPECT_EQ(grid.LocalScale(), Vec3(1));
        EXPECT_EQ(grid.Get<GridLayout>()->cellSize, Vec2(200, 100) * scale);
    }
}

TEST_F(ComponentsTest, RotationIsAboutTheChosenAxes) {
    for (const auto& [space, right] :
         {std::pair{AutoRotate::Space::Local, Axis::FORWARD}, {AutoRotate::Space::World, Axis::UP}}) {
        Node& node = Root().AddChild("node");
        // The tilt makes local and world z differ, so a quarter turn carries the right axis to
        // forward in one case and to up in the other.
        node.SetEulerAngles({90, 0, 0});
        node.Add<AutoRotate>(Vec3(0, 0, 90)).rotateSpace = space;
        RunFor(1);
        EXPECT_LT(glm::distance(node.Right(), right), 0.01f);
    }
}

TEST_F(ComponentsTest, FramesLoopAtTheirRate) {
    Image& image = Root().AddChild("image").Add<Image>();
    auto& loop = image.GetNode().Add<LoopFrames>();
    loop.fps = 10;
    loop.listFrames = {"icons/coin", "icons/gem"};
    // Half a frame of lead puts the checks at 0.15, 0.25 and 0.35 seconds, between the changes.
    RunFor(0.05);
    for (const char* shown : {"icons/coin", "icons/gem", "icons/coin"}) {
        RunFor(0.1);
        EXPECT_EQ(image.GetSprite().Name(), shown);
    }
}

} // namespace
} // namespace Vorn
