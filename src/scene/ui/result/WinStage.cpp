/*
 * Builds the backdrop that all wins share and the stage on which it is laid out. BuildCelebration
 * works from back to front: shade, light, sparkles, the card with its driving scene, stars and the
 * banner. Later pieces cover earlier ones, so the order of the calls is part of the picture. The
 * pieces that differ from win to win, the vehicles and the banner, are stored in the
 * SharedLayerLevelWin.
 */
#include "scene/ui/result/WinStage.h"

#include "engine/animation/Animator.h"
#include "scene/kit/Kit.h"
#include "ui/result/win/SharedLayerLevelWin.h"

namespace Vorn::WinStage {

namespace {

/// Gold light turns muddy over the usual shade.
constexpr Color DUSK = Color::Hex(0x35207a, 0.93f);
constexpr Color AFTERGLOW = Color::Hex(0xff6fae);
constexpr Vec2 WINDOW{790, 490};
/// The width of one tile of the scenery, which is also how far the drive's clip moves it.
constexpr float TILE = 900;

// Scales the sprite to the width of one tile and keeps its proportions: 450 x 150 becomes 900 x
// 300. The strip is two tiles long, so after a shift of a whole tile there are still 900 units
// left to cover the window's 790.
void AddScenery(Kit::Element window, Kit::Element::Name name, Sprite sprite, float bottom) {
    const Vec2 tile = sprite.Size() * (TILE / sprite.Size().x);
    const Kit::Element strip =
        window.Tiled(name, sprite).Size(2 * TILE, tile.y).Pivot(0, 0).At(Kit::BottomLeft, 0, bottom);
    strip.Get<Image>().SetTileSize(tile);
}

/// A window on the open road, down which the winner drives.
void AddDrive(SharedLayerLevelWin& shared, Kit::Element card) {
    const Kit::Element window = card.Picture("window", "kit/rounded").Size(WINDOW.x, WINDOW.y).At(0, 205).Clip();
    window.Stretched("sky", "wheel/sky");
    AddScenery(window, "clouds", "wheel/layer_clouds", 290);
    AddScenery(window, "town", "wheel/layer_town", 117);
    AddScenery(window, "street", "wheel/layer_street", -68);

    const Kit::Element vehicle = window.Group("arrival").Group("vehicle");
    // The vehicles share one spot and stand on their bottom edge, so pictures of different heights
    // keep their wheels on the same line.
    const auto add = [&](Sprite sprite) { return vehicle.Picture(sprite).Pivot(0.5f, 0).At(Kit::Bottom, 0, -6); };
    shared.imgCar = {add("win/car"), add("win/ambulance"), add("win/fire_truck")};
    window.Add<Animator>("win_drive");
}

void AddStars(Kit::Element stage) {
    const auto add = [&](Kit::Element::Name name, float size, float x, float y, float degrees) {
        const Kit::Element star = stage.Group(name).Size(size).At(x, y).Rotate(degrees);
        star.Glow(2 * size, Kit::SUN.WithAlpha(0.7f));
        star.Picture("icons/star").Size(size).Pulse(0.05f, 1.4f);
    };
    add("starLeft", 190, -200, 650, 18);
    add("starRight", 190, 200, 650, -18);
    // Added last to lie over the inner edges of the other two: it reaches 125 from the middle, and
    // they begin at 105.
    add("starMiddle", 250, 0, 700, 0);
}

void AddSparkles(Kit::Element stage) {
    // Each entry is x, y and size. The size also sets the pulse, 70 giving 1.56 and 46 giving
    // 1.02, so that the sparkles do not beat in step.
    constexpr Vec3 SPARKLES[] = {{-420, 690, 70}, {410, 720, 56},   {-500, 260, 50},
                                 {500, 130, 66},  {-495, -260, 60}, {495, -390, 46}};
    for (const Vec3& sparkle : SPARKLES)
        stage.Picture("kit/sparkle")
            .Size(sparkle.z)
            .At(sparkle.x, sparkle.y)
            .Paint(Kit::CREAM)
            .Pulse(0.4f, sparkle.z / 45);
}

} // namespace

Kit::Element Add(Kit::Element layer) {
    // The celebration and every win layer call this, so equal heights mean the same line in both.
    return layer.Safe().Group("stage").Size(1080, 1700).FitParent();
}

void BuildCelebration(SharedLayerLevelWin& shared) {
    const Kit::Element root(shared);
    root.Backdrop().Paint(DUSK);
    const Kit::Element stage = Add(root);
    // A group without size is just a point, on which both glows and the rays are centred.
    const Kit::Element light = stage.Group("light").Size(0).At(0, 330);
    light.Glow(2800, AFTERGLOW.WithAlpha(0.9f));
    light.Glow(1700, Kit::SUN);
    light.Rays(2700, Kit::CREAM.WithAlpha(0.55f));
    AddSparkles(stage);

    const Kit::Element card = stage.Group("card");
    card.Picture("panel", "kit/panel_framed").Size(900, 1070).At(0, 15);
    AddDrive(shared, card);
    AddStars(stage);
    const Kit::Element banner = stage.Ribbon("imgBanner", "CONGRATULATION!", Kit::Coral, 1030).At(0, 520);
    shared.imgBanner = banner;
    shared.txtBannerWin = banner;
    root.Add<Animator>("win_celebration");
}

} // namespace Vorn::WinStage
