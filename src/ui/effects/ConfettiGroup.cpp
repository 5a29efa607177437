/*
 * Plays confetti either from the one main effect or child by child at scattered places.
 * ShowStaggered remembers the places it has used, and DrawPlace tries to keep a new one away from
 * them.
 */
#include "ui/effects/ConfettiGroup.h"

#include "engine/platform/Random.h"
#include "engine/scene/Routine.h"
#include "ui/effects/Confetti.h"

namespace Vorn {
namespace {

constexpr float STAGGER_TIME = 0.5f;
constexpr float STAGGER_DEPTH = 5;
constexpr int MOST_DRAWS = 10;

} // namespace

void ConfettiGroup::ShowConfetti() {
    mainVfx->Play();
}

Routine ConfettiGroup::ShowStaggered() {
    std::vector<Vec2> used;
    for (int i = 0; i < GetNode().ChildCount(); ++i) {
        Confetti* confetti = GetNode().Child(i).Get<Confetti>();
        if (!confetti)
            continue;
        used.push_back(DrawPlace(used));
        confetti->GetNode().SetLocalPosition({used.back(), STAGGER_DEPTH});
        confetti->Play();
        co_await Wait::Seconds(STAGGER_TIME);
    }
}

// Gives up after ten draws and keeps the last one, so a crowded area costs an overlap and not an
// endless loop. With nothing used yet, the first draw stands.
Vec2 ConfettiGroup::DrawPlace(const std::vector<Vec2>& used) const {
    Vec2 place;
    for (int draw = 0; draw < MOST_DRAWS; ++draw) {
        place = {Random::Range(areaX.x, areaX.y), Random::Range(areaY.x, areaY.y)};
        if (std::ranges::none_of(used, [&](Vec2 other) { return glm::distance(place, other) < radiusNoOverlap; }))
            break;
    }
    return place;
}

} // namespace Vorn
