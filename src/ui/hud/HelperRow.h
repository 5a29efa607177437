#pragma once

#include "core/registry/GameAccess.h"
#include "engine/canvas/layout/LayoutGroup.h"
#include "ui/hud/ButtonPlaces.h"

namespace Vorn {

/// Lines up the helper buttons that are switched on along the bottom of the screen: in a row in the middle, unless
/// that would stand one over a road on which vehicles leave the view, in which case they step aside, and shrink a
/// little if they must. A vehicle that drives out there is seen to go, rather than vanish under a button. The row
/// spans the screen.
class HelperRow : public LayoutGroup, public GameAccess {
public:
    HelperRow(float buttonSize, float spacing) : m_Row{0, buttonSize, spacing, LEAST_GAP, LEAST_SIZE} {}

private:
    /// Still a good target for a finger.
    static constexpr float LEAST_SIZE = 120;
    static constexpr float LEAST_GAP = 16;

    void Arrange() override;
    Vec2 ContentSize(const std::vector<RectTransform*>& children) const override;
    /// Where the ways out of the board cross the row, in its own units from its middle.
    void FindExitsAcross();

    ButtonRow m_Row;
    std::vector<Span> m_Exits;
    // The places are worked out again only when what they depend on has changed.
    std::vector<Span> m_PlacedFor;
    Vec2 m_PlacedRoom{0};
    ButtonPlaces m_Places;
};

} // namespace Vorn
