/*
 * Builds the gift overlay from back to front: a dark button over the whole screen, then a stage in
 * the safe area with the light, the box and the reward. The parts go into the overlay's fields as
 * they are made, and the light and the reward pictures start hidden.
 */
#include "scene/meta/GiftOverlayLayout.h"

#include "meta/giftbox/GiftBoxOverlay.h"
#include "scene/kit/Kit.h"

namespace Vorn {

namespace {

void AddLight(GiftBoxOverlay& overlay, Kit::Element stage, float height) {
    const auto light = stage.Group("lightParticle").Size(100).At(0, height).Hidden();
    overlay.lightParticle = light;
    light.Rays(1500);
    light.Glow(900, Kit::CREAM);
    constexpr Vec3 SPARKLES[] = {{-350, 170, 90}, {330, 230, 70}, {390, -90, 96}, {-380, -150, 60}, {-170, 300, 54}};
    // z is the size and also sets the period: 90 pulses in 1.5 seconds and 54 in 0.9, so the
    // sparkles drift out of step.
    for (const Vec3& sparkle : SPARKLES)
        light.Picture("kit/sparkle").Size(sparkle.z).At(sparkle.x, sparkle.y).Pulse(0.35f, sparkle.z / 60);
}

void AddPictures(GiftBoxOverlay& overlay, Kit::Element reward) {
    auto add = [&](const char* name, Sprite sprite, float size, std::string_view caption) {
        const auto picture = reward.Picture(name, sprite).Size(size).At(0, 50).Hidden();
        picture.Label("caption", caption, Kit::Title).At(0, -225);
        // The index of a picture is its place in the calls below: gold 0, trail 1, helicopter 2,
        // hint 3. Reordering the calls changes which index means which gift.
        overlay.imgGiftBoxType.push_back(picture);
    };
    add("imgGold", "rewards/coins_medium", 400, fmt::format("+{} gold", Gift::GOLD_AMOUNT));
    add("imgTrail", "gifts/card_back_trail", 440, "New trail!");
    add("imgHelicopter", "icons/helicopter", 340, "+1 Helicopter");
    add("imgHint", "icons/hint", 340, "+1 Hint");
}

} // namespace

Kit::Element BuildGiftOverlay(GiftBoxOverlay& overlay, float boxY, float rewardHeight) {
    const auto root = Kit::Element(overlay).Hidden();
    // Placed on the root and not in the safe area, so that the dark reaches the screen's edges;
    // the paint replaces the backdrop's usual 0.78 with a denser 0.92.
    overlay.btnDarkBackground = root.Backdrop("btnDarkBackground").Paint(Kit::SHADE.WithAlpha(0.92f)).Clickable();
    const auto stage = root.Safe().Group("stage").Size(100).At(0, boxY);
    AddLight(overlay, stage, rewardHeight);
    const auto box = stage.Group("giftBox");
    const auto reward = stage.Group("rewardRectTransform").Size(100).At(0, 0);
    overlay.rewardRectTransform = reward;
    AddPictures(overlay, reward);
    return box;
}

} // namespace Vorn
