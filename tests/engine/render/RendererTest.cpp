/*
 * Checks what the renderer draws, first by counting and then by looking at pixels. RendererTest
 * sets up an orthographic camera that looks straight down, so world x and z span the picture and y
 * only decides what covers what; its tests need no surface. RasterTest adds an offscreen surface,
 * draws into it and reads back the colour at a world point.
 */
#include "engine/render/Renderer.h"

#include "engine/platform/Screen.h"
#include "engine/platform/host/OffscreenSurface.h"
#include "engine/render/Camera.h"
#include "engine/render/Models.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/SpriteRenderer.h"
#include "engine/render/effects/TrailRenderer.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class RendererTest : public EngineTest {
protected:
    RendererTest() {
        platform.assetOverrides["models/block.model"] = "box paint 1 1 1";
        // The camera member is initialised before this body runs, so it can be used here although
        // it is declared further down.
        camera.orthographic = true;
        camera.background = Color::WHITE;
        camera.GetNode().SetPosition({0, 10, 0});
        camera.GetNode().SetEulerAngles({90, 0, 0});
    }

    MeshRenderer& AddBlock(Node& parent, Vec3 position, Color color = {}) {
        MeshRenderer& block = Models::Attach(parent.AddChild("Block"), "block");
        block.GetNode().SetPosition(position);
        block.SetMaterial({color});
        return block;
    }

    int DrawCalls() {
        // Prepare brings the count up to date for the scene as it stands, without drawing.
        Global<Renderer>().Prepare();
        return Global<Renderer>().DrawCalls();
    }

    Camera& camera = Root().AddChild("Camera").Add<Camera>();
};

TEST_F(RendererTest, AMeshIsOneCallHoweverItIsPaintedAndNoneOutOfSight) {
    AddBlock(Root(), {50, 0, 0});
    EXPECT_EQ(DrawCalls(), 0);
    for (int i = 0; i < 20; ++i)
        AddBlock(Root(), {0, 0, i * 0.1f}, {i / 20.f, 0, 0});
    // The 20 blocks differ in colour and still share one call. The block at x = 50 is still there
    // and adds none.
    EXPECT_EQ(DrawCalls(), 2) << "the blocks and their shadows";
}

TEST_F(RendererTest, ParticlesAndTrailsFollowTravelButNotAJump) {
    Node& node = Root().AddChild("Car");
    auto& trail = node.Add<TrailRenderer>();
    auto& particles = node.Add<ParticleSystem>();
    particles.settings = {.perUnit = 10, .life = {1, 1}};
    RunFor(0.5);
    // The car moves 20 units within one step, which counts as a jump: at 10 particles per unit it
    // would otherwise leave 200.
    node.SetPosition({20, 0, 0});
    Step();
    EXPECT_EQ(particles.Count(), 0);
    EXPECT_FALSE(trail.HasQuads());

    node.SetPosition({21, 0, 0});
    Step();
    // One unit of travel at 10 per unit gives 10 particles. They live for exactly 1 second, so the
    // 1.1 seconds below outlast them.
    EXPECT_EQ(particles.Count(), 10);
    EXPECT_TRUE(trail.HasQuads());
    RunFor(1.1);
    EXPECT_EQ(particles.Count(), 0);
    EXPECT_FALSE(trail.HasQuads());
}

/// The surface comes first, so that it outlives the world.
struct WithSurface {
    OffscreenSurface surface{640, 960};
};

// Bases are built in the order listed and destroyed in reverse, so WithSurface has to stay in
// front of RendererTest.
class RasterTest : WithSurface, public RendererTest {
protected:
    void Draw(Vec2i at) { Global<Renderer>().Draw(origin = at); }

    uint32_t ColorAt(Vec3 point) const {
        // Screen points do not include the offset passed to Draw, so it is added here. Draw has to
        // come first, since it sets the origin.
        const Vec2i at = Vec2i(camera.WorldToScreenPoint(point)) + origin;
        const std::vector<uint8_t> pixels = surface.ReadPixels();
        // The factor 640 is the width of the surface and has to change with it. A point outside
        // the picture throws instead of reading a stray pixel.
        const uint8_t* pixel = &pixels.at((at.y * 640 + at.x) * 4);
        return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
    }

    Vec2i origin;
};

TEST_F(RasterTest, PaintShadowAndSpritesLandWhereTheCameraSays) {
    Node& scenery = Root().AddChild("Scenery");
    AddBlock(scenery, {-1, 0, 3}, Color::Hex(0x3366cc));
    // Only what is already below the node can be combined, so the second block, added to the root
    // afterwards, stays a mesh of its own and both ways of drawing are covered.
    CombineStaticMeshes(scenery);
    AddBlock(Root(), {0, 0, 0}, Color::Hex(0xcc6633));
    auto& sprite = Root().AddChild("Sprite").Add<SpriteRenderer>();
    sprite.GetNode().SetPosition({-0.5f, 0.5f, 0});
    sprite.facesCamera = true;
    sprite.color = Color::Hex(0x00ff00);

    Draw({0, 0});
    EXPECT_EQ(ColorAt({-1, 0, 3}), 0x3366ccu);
    // From above, the block covers x from -0.5 to 0.5 and rises over the sprite. At -0.25 the two
    // overlap, and at -0.75 there is just the sprite.
    EXPECT_EQ(ColorAt({-0.25f, 0, 0}), 0xcc6633u) << "the block hides the sprite";
    EXPECT_EQ(ColorAt({-0.75f, 0, 0}), 0x00ff00u);
    // Red is the highest byte, so this asks for a red below 0xd0, darker than the white
    // background.
    EXPECT_LT(ColorAt({0.7f, 0, -0.2f}), 0xd00000u) << "in the shadow";
    EXPECT_EQ(ColorAt({2, 0, -2}), 0xffffffu);

    sprite.onTop = true;
    // The shifted origin also checks that the picture moves as a whole.
    Draw({50, 0});
    EXPECT_EQ(ColorAt({-0.25f, 0, 0}), 0x00ff00u);
}

TEST_F(RasterTest, WhatIsReadiedWhileNoSceneIsShownLeavesTheFirstSceneAsItWouldBe) {
    AddBlock(Root(), {0, 0, 0}, Color::Hex(0xcc6633));
    auto& sprite = Root().AddChild("Sprite").Add<SpriteRenderer>();
    sprite.GetNode().SetPosition({-0.5f, 0.5f, 0});
    sprite.facesCamera = true;
    sprite.color = Color::Hex(0x00ff00);
    // With no camera that draws, the renderer gets several frames without a scene. The colours
    // expected afterwards are those of the test above.
    camera.draws = false;
    // Reading the picture would bind the framebuffer again, so it waits for the scene.
    for (int frame = 0; frame < 6; ++frame)
        Draw({50, 0});

    camera.draws = true;
    Draw({50, 0});
    EXPECT_EQ(ColorAt({-0.25f, 0, 0}), 0xcc6633u);
    EXPECT_EQ(ColorAt({-0.75f, 0, 0}), 0x00ff00u);
    EXPECT_LT(ColorAt({0.7f, 0, -0.2f}), 0xd00000u) << "in the shadow";
    EXPECT_EQ(ColorAt({2, 0, -2}), 0xffffffu);
}

} // namespace
