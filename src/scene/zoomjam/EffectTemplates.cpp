/*
 * Builds the bursts and smoke of the road board, the marker of a hinted object and the broken
 * heart on the canvas. The Build functions fill a root node and hand it back, and
 * AddEffectTemplates stores them in the config as named templates. AddSmoke, AddFire and AddGlow
 * instead hang one emitter on an existing parent and return it, so that the caller can change its
 * order or switch it off.
 */
#include "scene/zoomjam/EffectTemplates.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "scene/zoomjam/BoardPieces.h"
#include "zoomjam/board/ZoomjamLevelConfig.h"

namespace Vorn {
namespace Board {
namespace {

constexpr Color SUN = Color::Hex(0xffc531), ORANGE = Color::Hex(0xff9436), CORAL = Color::Hex(0xf9634f);

// Growth is a factor on the starting size, so the ring opens from a quarter of the width to all of
// it: 2.2 starts at 0.55 and ends at 2.2. Change the divisor and the growth together.
void AddShockRing(Node& parent, float width) {
    AddParticles(parent, "ring",
                 {.sprite = "board/ring",
                  .burst = 1,
                  .life = Vec2(0.4f),
                  .size = Vec2(width / 4),
                  .growth = 4,
                  .fadeFrom = 0.1f})
        .onTop = true;
}

// Unlike BuildOut and BuildExplosion, this leaves the root's position alone, so the burst happens
// at the very point where it is placed. Its layers are drawn on top, since at that height a
// vehicle could hide them.
Node& BuildHit(Node& root) {
    AddShockRing(root, 2.2f);
    AddParticles(root, "stars",
                 {.sprite = "board/star",
                  .burst = 9,
                  .life = {0.45f, 0.75f},
                  .size = {0.2f, 0.36f},
                  .growth = 0.5f,
                  .scatter = {6, 6, 0},
                  .drag = 5,
                  .spin = 500,
                  .colors = {SUN, SUN, Color::WHITE}},
                 Above(0.1f))
        .onTop = true;
    AddParticles(root, "flash",
                 {.sprite = "board/bang",
                  .burst = 1,
                  .life = Vec2(0.45f),
                  .size = Vec2(0.9f),
                  .growth = 1.45f,
                  .spin = 40,
                  .fadeFrom = 0.7f},
                 Above(0.2f))
        .onTop = true;
    return root;
}

Node& BuildOut(Node& root) {
    // The lift is the root's own local position, so code that sets that position later replaces it
    // and must bring its own height.
    root.SetLocalPosition(Above(0.6f));
    AddShockRing(root, 1.9f);
    AddParticles(
        root, "confetti",
        {.sprite = "board/confetti",
         .burst = 22,
         .life = {0.6f, 0.95f},
         .size = {0.15f, 0.24f},
         .velocity = {0, 0.8f, 0},
         .scatter = {6, 6, 0},
         .gravity = {0, -3, 0},
         .drag = 4,
         .spin = 700,
         .colors = {SUN, CORAL, Color::Hex(0x3d9bf0), Color::Hex(0x9a6cf0), Color::Hex(0x1fc2bd), Color::WHITE},
         .fadeFrom = 0.7f});
    AddParticles(root, "sparkles",
                 {.sprite = "board/sparkle",
                  .burst = 6,
                  .life = {0.4f, 0.7f},
                  .size = {0.35f, 0.55f},
                  .growth = 0.2f,
                  .scatter = {4, 4, 0},
                  .drag = 4});
    return root;
}

Node& BuildExplosion(Node& root) {
    root.SetLocalPosition(Above(0.6f));
    AddParticles(root, "cloud",
                 {.sprite = "board/puff",
                  .burst = 9,
                  .life = {0.6f, 0.95f},
                  .size = {0.4f, 0.6f},
                  .growth = 1.6f,
                  .velocity = Above(1),
                  .scatter = {3, 3, 0},
                  .drag = 4,
                  .spin = 90,
                  .colors = {Color::Hex(0x6c7488), Color::Hex(0x9aa2b5)},
                  .fadeFrom = 0.3f});
    AddParticles(root, "fireball",
                 {.sprite = "board/puff",
                  .burst = 8,
                  .life = {0.3f, 0.5f},
                  .size = {0.4f, 0.65f},
                  .growth = 1.3f,
                  .velocity = Above(2),
                  .scatter = {2.4f, 2.4f, 0},
                  .drag = 5,
                  .spin = 120,
                  .colors = {SUN, ORANGE, CORAL}},
                 Above(0.1f));
    // Debris is thrown up at 5 and pulled back at 18, as Above(-18) points down to the board.
    // Leaving drag aside, a piece peaks after 5 / 18 = 0.28 s, about 0.7 up, and is back at its
    // starting height after 0.56 s, roughly as long as it lives.
    AddParticles(root, "debris",
                 {.sprite = "board/confetti",
                  .burst = 8,
                  .life = {0.5f, 0.7f},
                  .size = {0.1f, 0.2f},
                  .velocity = Above(5),
                  .scatter = {3, 3, 0},
                  .gravity = Above(-18),
                  .spin = 900,
                  .colors = {Color::Hex(0x23304a), Color::Hex(0xc9d3e3)},
                  .fadeFrom = 0.8f});
    return root;
}

Node& BuildWreckSmoke(Node& root) {
    root.SetLocalPosition(Above(0.5f, {0, 0.1f}));
    AddSmoke(root, Vec3(0));
    return root;
}

/// This one is on the canvas.
Node& BuildHeartLost(Node& root) {
    RectTransform::Of(root);
    Node& heart = root.AddChild("heart");
    RectTransform::Of(heart).SetSize({150, 150});
    auto& image = heart.Add<Image>();
    image.SetSprite("icons/heart_broken");
    // The heart must not catch taps meant for what lies beneath it on the canvas.
    image.raycastTarget = false;
    // The effect removes itself when its animation completes. The handler captures root by
    // reference, so it must not outlive that node.
    root.Add<Animator>("heart_lost").onComplete.Add(root, [&root](std::string_view) { root.Destroy(); });
    return root;
}

} // namespace

Template<> CarHitEffect() {
    return {"CarHit", BuildHit};
}

Template<> CarOutEffect() {
    return {"CarOut", BuildOut};
}

// The root is the centre of the object's first cell and the others follow towards -y, so the
// middle is at (1 - cells) / 2: 0 for one cell, -0.5 for two, -1 for three. Dividing by 2.f keeps
// the half.
Node& AddHint(Node& root, int cells) {
    Node& hint = AddNode(root, "hint", {0, (1 - cells) / 2.f, 0}, false);
    SpriteRenderer& halo = AddSprite(hint, "halo", "board/hint_halo", 1.4f, Above(0.08f));
    // Set after AddSprite has sized the halo by its width, to fit the length instead: 2.47 for two
    // cells, 3.63 for three.
    halo.size.y = cells * 1.16f + 0.15f;
    halo.order = ON_GROUND;
    AddSign(hint, "pointer", "board/hint_pointer", 0.72f, Above(2.4f));
    hint.Add<Animator>("hint");
    return hint;
}

ParticleSystem& AddSmoke(Node& parent, Vec3 position) {
    return AddParticles(parent, "smoke",
                        {.sprite = "board/puff",
                         .perSecond = 6,
                         .life = {1, 1.4f},
                         .size = {0.2f, 0.3f},
                         .growth = 2.4f,
                         .area = {0.1f, 0.1f, 0},
                         .velocity = Above(1),
                         .scatter = {0.15f, 0.15f, 0},
                         .gravity = {0.3f, 0.6f, 0},
                         .spin = 60,
                         .colors = {Color::Hex(0x7a8296, 0.85f), Color::Hex(0xb4bbcb, 0.85f)},
                         .fadeFrom = 0.35f},
                        position);
}

ParticleSystem& AddFire(Node& parent, Vec3 position) {
    return AddParticles(parent, "fire",
                        {.sprite = "board/flame",
                         .perSecond = 14,
                         .life = {0.45f, 0.7f},
                         .size = {0.3f, 0.46f},
                         .growth = 0.45f,
                         .area = {0.26f, 0.12f, 0},
                         .velocity = Above(0.7f, {0, 0.35f}),
                         .fadeFrom = 0.7f,
                         .prewarm = true},
                        position);
}

// A pulse lives exactly as long as the gap to the next, so one fades out as another starts: at 2
// per second each lasts 0.5 s. The burst gives the first pulse at once. The rate must be above
// zero, because the lifetime is its reciprocal.
ParticleSystem& AddGlow(Node& parent, std::string name, Color color, Vec3 position, float pulsesPerSecond) {
    return AddParticles(parent, std::move(name),
                        {.sprite = "board/glow",
                         .burst = 1,
                         .perSecond = pulsesPerSecond,
                         .life = Vec2(1 / pulsesPerSecond),
                         .size = Vec2(0.45f),
                         .growth = 2,
                         .colors = {color},
                         .fadeFrom = 0.2f},
                        position);
}

} // namespace Board

void AddEffectTemplates(ZoomjamLevelConfig& config) {
    config.templateCarHitParticle = Board::CarHitEffect();
    config.templateCarOutParticle = Board::CarOutEffect();
    config.templateCarExplodeParticle = {"CarExplode", Board::BuildExplosion};
    config.templateCarSmokeDeadParticle = {"CarSmokeDead", Board::BuildWreckSmoke};
    config.templateHeartLostParticle = {"HeartLost", Board::BuildHeartLost};
}

} // namespace Vorn
