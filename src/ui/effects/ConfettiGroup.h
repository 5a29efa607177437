#pragma once

#include "core/hub/Controller.h"

namespace Vorn {

class Confetti;

/// The confetti of a won level.
class ConfettiGroup : public Group<ConfettiGroup> {
public:
    void ShowConfetti();
    /// Ends a staggered show; what is in the air falls on.
    void StopConfetti() { StopAllRoutines(); }
    /// A routine that plays the confetti of each child in turn, each at a place of its own.
    Routine ShowStaggered();

    /// The lowest and the highest local coordinate of those places.
    Vec2 areaX{0};
    Vec2 areaY{0};
    float radiusNoOverlap = 0;
    Ref<Confetti> mainVfx;

private:
    Vec2 DrawPlace(const std::vector<Vec2>& used) const;
};

} // namespace Vorn
