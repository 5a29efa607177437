/*
 * Checks the canvas at two levels: the rectangles, meshes, batches and hits it works out, and the
 * pixels that come of them. The first fixture puts one canvas in the scene and asks the canvas
 * system directly for the draw list and for raycasts, so its tests need no surface. The second
 * adds an offscreen surface, draws through the renderer and keeps a copy of the latest pixels for
 * the colour checks. Positions count from the middle of the screen with y upwards, and damaged
 * data is put into the platform's overrides before a test uses it.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Mask.h"
#include "engine/canvas/SafeArea.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/input/Button.h"
#include "engine/canvas/input/EventSystem.h"
#include "engine/platform/Resources.h"
#include "engine/platform/host/OffscreenSurface.h"
#include "engine/render/Atlas.h"
#include "engine/render/atlas/BakedFormat.h"
#include "engine/render/gl/Gl.h"
#include "engine/scene/Global.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

#include <cstring>

using namespace Engine;
using testing::ElementsAre;

namespace {

constexpr Color RED{1, 0, 0, 1};
constexpr Color BLUE{0, 0, 1, 1};

// Half the cross product of a quad's diagonals is its area, whichever way round its corners run,
// so a flipped quad does not cancel out another. One quad of 200 x 40 adds 16000 here and gives
// 8000 after the halving. Overlapping quads count twice.
float AreaOf(std::span<const UIQuad> quads) {
    float twice = 0;
    for (const UIQuad& quad : quads) {
        const Vec2 first = quad[2].position - quad[0].position, second = quad[3].position - quad[1].position;
        twice += std::abs(first.x * second.y - first.y * second.x);
    }
    return twice / 2;
}

/// A canvas without a scaler on a screen of 540 x 960, so a unit is a pixel and the origin is at (270, 480).
class CanvasTest : public EngineTest {
protected:
    CanvasTest() { canvas.Add<Canvas>(); }

    static Image& AddImage(Node& parent, Vec2 position, Vec2 size, Sprite sprite = {}) {
        Image& image = parent.AddChild("image").Add<Image>();
        image.SetSprite(sprite);
        image.GetRectTransform().SetAnchoredPosition(position);
        image.GetRectTransform().SetSize(size);
        return image;
    }

    static const DrawList& Prepared() {
        Damage damage;
        Global<CanvasSystem>().Prepare(damage);
        return Global<CanvasSystem>().GetDrawList();
    }

    static Graphic* HitAt(float x, float y) { return Global<CanvasSystem>().Raycast({270 + x, 480 + y}); }

    Node& canvas = Root().AddChild("canvas");
};

TEST_F(CanvasTest, AnchoredRectanglesFollowTheirParentAndTheirNode) {
    RectTransform& parent = AddImage(canvas, {0, 0}, {200, 100}).GetRectTransform();
    RectTransform& stretched = RectTransform::Of(parent.GetNode().AddChild("stretched"));
    stretched.SetAnchors({0, 0}, {1, 1});
    stretched.SetOffsets({10, 0}, {-30, 0});
    RectTransform& corner = RectTransform::Of(stretched.GetNode().AddChild("corner"));
    corner.SetAnchors({1, 1}, {1, 1});
    // Moves the node itself, not its rectangle: the shift has to come back as the anchored
    // position and hold when the parent is resized.
    corner.GetNode().SetLocalPosition(corner.GetNode().LocalPosition() + Vec3(-5, -6, 0));

    parent.SetSize({400, 300});

    EXPECT_EQ(stretched.Size(), Vec2(360, 300));
    EXPECT_EQ(corner.AnchoredPosition(), Vec2(-5, -6));
    // The stretched node's right edge is at 400 / 2 - 30 = 170 and its top at 300 / 2 = 150; the
    // corner sits 5 and 6 inside that.
    EXPECT_LT(glm::distance(corner.ScreenRect().Center(), Vec2(270 + 170 - 5, 480 + 150 - 6)), 0.01f);

    const Vec3 place = corner.GetNode().Position();
    corner.GetNode().SetParent(canvas);
    // The anchors stay at the top right when the parent changes, so the same place, (165, 144)
    // from the centre, now counts from the canvas corner at (270, 480).
    EXPECT_LT(glm::distance(corner.AnchoredPosition(), Vec2(165 - 270, 144 - 480)), 0.01f);
    EXPECT_LT(glm::distance(corner.GetNode().Position(), place), 0.001f);
}

TEST_F(CanvasTest, TheScalerKeepsTheReferenceInsideEveryShape) {
    canvas.Add<CanvasScaler>();
    // Both screens come out at half a pixel a unit: 540 / 0.5 = 1080 by 1260 / 0.5 = 2520, and 720
    // / 0.5 = 1440 by 960 / 0.5 = 1920. The tall screen gains units in height, the wide one in
    // width.
    for (const auto& [screen, size] : {std::pair<Vec2i, Vec2>{{540, 1260}, {1080, 2520}}, {{720, 960}, {1440, 1920}}}) {
        platform.display.width = screen.x;
        platform.display.height = screen.y;
        Step();
        EXPECT_EQ(RectTransform::Of(canvas).Size(), size);
        EXPECT_NEAR(canvas.ToWorld({0, size.y / 2, 0}).y, Canvas::WORLD_HEIGHT / 2, 1e-4);
    }
}

TEST_F(CanvasTest, TapsGoToTheTopmostGraphicThatMasksAndGroupsAllow) {
    Image& back = AddImage(canvas, {0, 0}, {400, 400});
    Image& window = AddImage(canvas, {0, 0}, {100, 100});
    Image& inside = AddImage(window.GetNode(), {0, 0}, {300, 20});
    Mask& mask = window.GetNode().Add<Mask>();
    EXPECT_EQ(HitAt(40, 0), &inside);
    // The inner image reaches to x = 150, but the mask cuts it off at the window's edge, 50, so
    // the tap falls through to the back.
    EXPECT_EQ(HitAt(100, 0), &back);
    EXPECT_EQ(HitAt(0, 40), &window);
    EXPECT_EQ(HitAt(250, 0), nullptr);

    // Taps now see the image as 90 high, reaching 45 from its middle instead of 10, so a tap at 40
    // finds it.
    inside.leastTapSize = 90;
    EXPECT_EQ(HitAt(0, 40), &inside);

    mask.inverted = true;
    EXPECT_EQ(HitAt(40, 0), &window);
    EXPECT_EQ(HitAt(100, 0), &inside);

    window.GetNode().Add<CanvasGroup>().blocksRaycasts = false;
    EXPECT_EQ(HitAt(100, 0), &back);

    Node& under = Root().AddChild("under");
    under.Add<Canvas>(-1);
    Image& lowest = AddImage(under, {0, 0}, {540, 540});
    EXPECT_EQ(HitAt(100, 0), &back);
    back.GetNode().Destroy();
    Step();
    EXPECT_EQ(HitAt(100, 0), &lowest);
}

TEST_F(CanvasTest, FillsAndScrollingCoverTheRightPart) {
    struct Case {
        FillMethod method;
        bool isReversed;
        float amount;
        Rect covered;
    };
    Image& image = AddImage(canvas, {0, 0}, {200, 40});
    // Each case gives the part of the 200 x 40 image that may be covered. A radial fill starts at
    // the top and runs clockwise, so a quarter is the upper right, and half of a reversed one is
    // the left side.
    for (const Case& c : {Case{FillMethod::Horizontal, false, 0.25f, {-100, -20, 50, 40}},
                          Case{FillMethod::Vertical, true, 0.5f, {-100, 0, 200, 20}},
                          Case{FillMethod::Stretch, false, 0.5f, {-100, -20, 100, 40}},
                          Case{FillMethod::Radial, false, 0.25f, {0, 0, 100, 20}},
                          Case{FillMethod::Radial, true, 0.5f, {-100, -20, 100, 40}}}) {
        image.SetFillMethod(c.method, c.isReversed);
        image.SetFillAmount(c.amount);
        EXPECT_NEAR(AreaOf(image.GetMesh().Quads()), 8000 * c.amount, 1);
        for (const UIQuad& quad : image.GetMesh().Quads())
            for (const UIVertex& vertex : quad)
                EXPECT_TRUE(c.covered.Grown(Vec2(0.01f)).Contains(vertex.position));
    }
    image.SetFillAmount(0.75f);
    EXPECT_NEAR(AreaOf(image.GetMesh().Quads()), 6000, 1);

    const Sprite sprite = "kit/circle";
    Image& scrolled = AddImage(canvas, {0, 0}, {200, 40}, sprite);
    // Whole turns drop out, leaving a quarter. The first quad shows the sprite from a quarter on
    // and is 150 wide, from -100 to 50; the second starts the sprite afresh and fills the last 50.
    scrolled.SetTextureOffset({3.25f, 0});
    const std::span quads = scrolled.GetMesh().Quads();
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_NEAR(quads[0][0].uv.x, sprite.Uv().x + sprite.Uv().width / 4, 1e-5);
    EXPECT_NEAR(quads[1][0].position.x, 50, 1e-3);
    EXPECT_NEAR(quads[1][0].uv.x, sprite.Uv().x, 1e-5);
}

TEST_F(CanvasTest, TheSafeAreaFollowsTheInsetsOfTheScreen) {
    platform.display.topInset = 96;
    platform.display.bottomInset = 48;
    Node& node = canvas.AddChild("safe");
    RectTransform::Of(node).SetSizeDelta({0, 0});
    SafeArea& area = node.Add<SafeArea>();
    const auto covered = [&] {
        const Rect rect = RectTransform::Of(area.GetNode()).ScreenRect();
        return std::vector<float>{std::round(rect.x), std::round(rect.y), std::round(rect.width),
                                  std::round(rect.height)};
    };
    EXPECT_THAT(covered(), ElementsAre(0, 48, 540, 816));
    platform.display.topInset = 0;
    RunFor(FRAME);
    EXPECT_THAT(covered(), ElementsAre(0, 48, 540, 912));
}

TEST_F(CanvasTest, ANineSliceKeepsItsCornersAndShrinksThemAllAlikeToFit) {
    // 140 x 140, with borders of 50 on the left, top and right and 58 at the bottom, for its tail.
    const Sprite sprite = "kit/bubble";
    ASSERT_EQ(sprite.GetBorder().bottom, 58);
    Image& image = AddImage(canvas, {0, 0}, {400, 300}, sprite);
    const auto lines = [&] {
        const SliceGrid grid = image.GridOver(image.GetRectTransform().GetRect());
        std::vector<float> coordinates;
        for (int axis : {0, 1})
            for (Vec2 line : grid.lines)
                coordinates.push_back(line[axis]);
        return coordinates;
    };
    EXPECT_THAT(lines(), ElementsAre(-200, -150, 150, 200, -150, -92, 100, 150));
    EXPECT_NEAR(AreaOf(image.GetMesh().Quads()), 400 * 300, 1);
    const SliceGrid grid = image.GridOver(image.GetRectTransform().GetRect());
    const Vec2 uvPerUnit = sprite.Uv().Size() / sprite.Size();
    EXPECT_LT(glm::distance(grid.uvs[1] - grid.uvs[0], Vec2(50, 58) * uvPerUnit), 1e-6);
    EXPECT_LT(glm::distance(grid.uvs[3] - grid.uvs[2], Vec2(50, 50) * uvPerUnit), 1e-6);

    image.SetBorderScale(2);
    EXPECT_THAT(lines(), ElementsAre(-200, -100, 100, 200, -150, -34, 50, 150));
    // Too low for the corners: all four shrink by the same factor, and the middle keeps some room.
    image.GetRectTransform().SetSize({100, 62});
    // At double scale the corners are 116 and 100 high, too much for 62. A quarter of each, 29 and
    // 25, leaves 8 in the middle. The widths shrink by the same quarter, from 100 to 25, although
    // the width alone would ask only for half.
    EXPECT_THAT(lines(), ElementsAre(-50, -25, 25, 50, -31, -2, 6, 31));
}

TEST_F(CanvasTest, PagesShareADrawCallUnlessAnOverlapForbidsIt) {
    for (const float x : {-200.f, 0.f, 200.f})
        AddImage(AddImage(canvas, {x, 0}, {100, 100}, "kit/panel").GetNode(), {0, 0}, {50, 50}, "icons/coin");
    // Panels and coins are added in turn, yet the three groups do not touch one another, so all
    // the panels can go first and all the coins after them.
    EXPECT_EQ(Prepared().Batches().size(), 2u);

    AddImage(canvas, {0, 0}, {20, 20}, "kit/badge");
    ASSERT_EQ(Prepared().Batches().size(), 3u);
    EXPECT_EQ(Prepared().Batches().back().page, Sprite("kit/badge").Page());
}

TEST_F(CanvasTest, OnlyWhatChangedIsRebuilt) {
    Image& image = AddImage(canvas, {0, 0}, {100, 100});
    Text& text = canvas.AddChild("text").Add<Text>();
    text.SetText("Go");
    const uint64_t list = Prepared().Version();
    const uint32_t imageMesh = image.MeshVersion(), textMesh = text.MeshVersion();

    text.SetText("Go");
    Step();
    EXPECT_EQ(Prepared().Version(), list);

    // A move changes the list but not the mesh, whose vertices are relative to the image's own
    // rectangle; new text needs a new mesh.
    image.GetRectTransform().SetAnchoredPosition({5, 0});
    text.SetText("Stop");
    EXPECT_NE(Prepared().Version(), list);
    EXPECT_EQ(image.MeshVersion(), imageMesh);
    EXPECT_NE(text.MeshVersion(), textMesh);
}

TEST_F(CanvasTest, AnUnknownSpriteIsReportedOnceAndDrawsNothing) {
    const Sprite missing = "icons/nothing", again = "icons/nothing";
    EXPECT_EQ(log.size(), 1u);
    EXPECT_TRUE(Logged("icons/nothing"));
    EXPECT_EQ(missing, again);
    EXPECT_EQ(missing.Page(), Atlas::CLEAR_PAGE);
}

TEST_F(CanvasTest, ADamagedSpriteIndexIsOneErrorThatNamesIt) {
    // The star is named in this broken index and the heart is not, yet the heart adds no error of
    // its own: once the index has failed, names are not reported one by one.
    platform.assetOverrides["baked/sprites.txt"] = "icons/star art-0 0.5";
    const Sprite star = "icons/star", heart = "icons/heart";
    EXPECT_EQ(log.size(), 1u);
    EXPECT_TRUE(Logged("baked/sprites.txt"));
    EXPECT_EQ(star.Page(), Atlas::CLEAR_PAGE);
    EXPECT_EQ(heart.Page(), Atlas::CLEAR_PAGE);
}

// A base, not a member: bases are built in the order they are listed and before any member, and
// destroyed the other way round.
struct Surface {
    OffscreenSurface surface{540, 960};
};

/// The surface comes first, so that it outlives the world.
class CanvasPictureTest : public Surface, public CanvasTest {
protected:
    void Draw() {
        Global<Renderer>().Draw();
        pixels = surface.ReadPixels();
    }

    Color32 PixelAt(int x, int y) const {
        // Rows run upwards from the bottom, 540 pixels of 4 bytes each; the centre is at 4 * (480
        // * 540 + 270) = 1037880. x must lie in -270 to 269 and y in -480 to 479. Alpha is left
        // out.
        const uint8_t* pixel = &pixels[4 * ((480 + y) * 540 + 270 + x)];
        return {pixel[0], pixel[1], pixel[2]};
    }

    std::vector<uint8_t> pixels;
};

TEST_F(CanvasPictureTest, MasksClipShapeAndCutOut) {
    AddImage(canvas, {0, 0}, {540, 960}).SetColor(BLUE);
    Image& disc = AddImage(canvas, {0, 0}, {200, 200}, "kit/circle");
    AddImage(disc.GetNode(), {0, 0}, {400, 400}).SetColor(RED);
    Mask& mask = disc.GetNode().Add<Mask>();
    mask.showGraphic = false;

    struct Case {
        Sprite shape;
        bool isInverted;
        Color centre, corner, outside;
    };
    for (const Case& c : {Case{{}, false, RED, RED, BLUE}, Case{"kit/circle", false, RED, BLUE, BLUE},
                          Case{"kit/circle", true, BLUE, RED, RED}}) {
        disc.SetSprite(c.shape);
        mask.inverted = c.isInverted;
        Draw();
        EXPECT_EQ(PixelAt(0, 0), ToBytes(c.centre));
        // This point is 130 from the centre: within the square of half-width 100 but outside the
        // circle of radius 100, so it tells the two shapes apart.
        EXPECT_EQ(PixelAt(92, 92), ToBytes(c.corner));
        EXPECT_EQ(PixelAt(150, 0), ToBytes(c.outside));
    }
}

TEST_F(CanvasPictureTest, WhiteOnWhiteHasNoDarkFringeAtAnySize) {
    Image& ground = AddImage(canvas, {0, 0}, {540, 960});
    for (const float size : {9.f, 31.f, 333.f})
        AddImage(canvas, {0.3f, size}, Vec2(size), "kit/ring");
    Draw();
    EXPECT_GE(std::ranges::min(pixels), 253);

    // White on white would also pass if no ring were drawn, so on black a point in the largest
    // ring's band, 155 out from its middle, has to be white.
    ground.SetColor(Color::BLACK);
    Draw();
    EXPECT_EQ(PixelAt(155, 333), ToBytes(Color::WHITE));
}

TEST_F(CanvasPictureTest, LettersLieOnTheirOutline) {
    AddImage(canvas, {0, 0}, {540, 960});
    Text& text = canvas.AddChild("text").Add<Text>();
    text.SetText("<color=#ff0000>I</color>");
    text.SetFontSize(200);
    text.SetStyle({.outline = 0.1f, .outlineColor = BLUE});
    Draw();
    EXPECT_EQ(PixelAt(0, 0), ToBytes(RED));
    EXPECT_EQ(PixelAt(-27, 0), ToBytes(BLUE));
    EXPECT_EQ(PixelAt(-50, 0), ToBytes(Color::WHITE));
}

TEST_F(CanvasPictureTest, ADamagedPageIsOneErrorThatNamesIt) {
    // The right side of an assignment is evaluated first, so the load still reads the whole page.
    platform.assetOverrides["baked/font.page"] = Resources::Load("baked/font.page").substr(0, 5000);
    canvas.AddChild("text").Add<Text>().SetText("Go");
    Draw();
    Draw();
    EXPECT_EQ(log.size(), 1u);
    EXPECT_TRUE(Logged("baked/font.page"));
}

TEST_F(CanvasPictureTest, APageThatBreaksOffAfterItsFirstLevelIsClear) {
    const std::string index = Resources::Load("baked/sprites.txt");
    // The space at the end keeps a longer name with the same beginning from matching. The page's
    // name runs from there to the next space.
    const size_t line = index.find("kit/circle ") + std::string_view("kit/circle ").size();
    const std::string path = fmt::format("baked/{}.half", index.substr(line, index.find(' ', line) - line));
    const std::string page = Resources::Load(path);
    uint32_t firstLevelWords = 0;
    std::memcpy(&firstLevelWords, page.data() + sizeof(Baked::PageHeader), sizeof firstLevelWords);
    // The word after the header is a count of words. With a count of 100, the header and 103
    // words, or 412 bytes, are kept: the count itself, 100 words and two more, so the break comes
    // just after the first level.
    platform.assetOverrides[path] = page.substr(0, sizeof(Baked::PageHeader) + 4 * (firstLevelWords + 3));

    AddImage(canvas, {0, 0}, {540, 960}).SetColor(BLUE);
    AddImage(canvas, {0, 0}, {200, 200}, "kit/circle");
    Draw();
    EXPECT_EQ(PixelAt(0, 0), ToBytes(BLUE));
    EXPECT_TRUE(Logged(path));
}

// The home asks for the pages of the board's pictures, and the frames drawn while no scene shows load them, one a
// frame once the scene's own first draw is ready, so that the board's first frame loads nothing.
TEST_F(CanvasPictureTest, APageAskedForAheadIsLoadedOnceBeforeItIsDrawn) {
    AddImage(canvas, {0, 0}, {540, 960}).SetColor(BLUE);
    for (int frame = 0; frame < 6; ++frame)
        Draw();
    const int objects = Gl::LiveObjects();
    const Sprite circle("kit/circle");
    Atlas& atlas = Global<Atlas>();
    // Four requests but one load: the repeated page counts once, and the white and clear pages
    // need none.
    for (const PageId page : {circle.Page(), circle.Page(), Atlas::WHITE_PAGE, Atlas::CLEAR_PAGE})
        atlas.LoadAhead(page);
    Draw();
    EXPECT_EQ(Gl::LiveObjects(), objects + 1);
    EXPECT_FALSE(atlas.LoadOneAhead());

    atlas.LoadAhead(circle.Page());
    EXPECT_FALSE(atlas.LoadOneAhead()) << "the page is loaded already";
    AddImage(canvas, {0, 0}, {200, 200}, circle).SetColor(RED);
    Draw();
    EXPECT_EQ(Gl::LiveObjects(), objects + 1);
    EXPECT_EQ(PixelAt(0, 0), ToBytes(RED));
}

} // namespace

TEST_F(CanvasPictureTest, AStillPictureIsNotDrawnUntilATweenOrATapChangesIt) {
    AddImage(canvas, {0, 0}, {540, 960}).SetColor(BLUE);
    Image& dot = AddImage(canvas, {100, 0}, {20, 20});
    dot.SetColor(RED);
    Renderer& renderer = Global<Renderer>();
    Draw();
    EXPECT_THAT(renderer.DrawnAreas(), ElementsAre(Rect{0, 0, 540, 960})) << "the first picture is drawn whole";
    Draw();
    EXPECT_THAT(renderer.DrawnAreas(), ElementsAre(Rect{0, 0, 540, 960})) << "the next is drawn whole, and kept";
    // Counts the frames stepped before a prepared picture first differs from the drawn one, and
    // leaves that picture undrawn. A result of 120 is the limit and stands for no change.
    const auto framesUntilChanged = [&] {
        int frames = 0;
        for (renderer.Prepare(); !renderer.HasChanges() && frames < 120; renderer.Prepare()) {
            Step();
            ++frames;
        }
        return frames;
    };

    // A timer that starts a tween: nothing changes until the tween first moves the dot.
    Tweens::Delay(owner, 0.5f, [&] {
        Tweens::Value(owner, 100, 200, 0.5f, [&](float x) { dot.GetRectTransform().SetAnchoredPosition({x, 0}); });
    });
    EXPECT_NEAR(framesUntilChanged(), 30, 1);
    Draw();
    ASSERT_EQ(renderer.DrawnAreas().size(), 1u);
    const Rect area = renderer.DrawnAreas()[0];
    // The dot was centred on (370, 480), with a corner at (380, 470). Its old and new places both
    // need redrawing, or the dot would leave a trail.
    EXPECT_TRUE(area.Contains({370, 480}) && area.Contains({380, 470})) << "where the dot was and is";
    EXPECT_LT(area.width * area.height, 40 * 40);
    EXPECT_EQ(PixelAt(100, 0), ToBytes(RED));

    RunFor(0.2);
    Draw();
    const std::vector<uint8_t> inParts = pixels;
    renderer.Invalidate();
    Draw();
    EXPECT_TRUE(inParts == pixels) << "a picture drawn in parts is the picture drawn whole";

    // Once the tween is over, the picture stands until a tap recolours the dot.
    RunFor(0.5);
    Draw();
    Root().AddChild("events").Add<EventSystem>();
    dot.GetNode().Add<Button>().onClick.Add(owner, [&] { dot.SetColor(Color::WHITE); });
    // The limit of the count: neither the finished tween nor the added button alters the picture.
    EXPECT_EQ(framesUntilChanged(), 120);
    Press({470, 480});
    renderer.Prepare();
    EXPECT_FALSE(renderer.HasChanges()) << "the press alone changes nothing";
    Release({470, 480});
    renderer.Prepare();
    EXPECT_TRUE(renderer.HasChanges());
    Draw();
    EXPECT_EQ(PixelAt(200, 0), ToBytes(Color::WHITE));
}
