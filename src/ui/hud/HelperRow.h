#pragma once

#include "core/registry/GameAccess.h"
#include "engine/canvas/layout/LayoutGroup.h"
#include "ui/hud/ButtonPlaces.h"

namespace Vorn {

namespace Zoomjam {
class ZoomjamLevel;
}

/// Lines up the helper buttons that are switched on along the bottom of the screen: in a row in the middle, unless
/// that would stand one over a road on which vehicles leave the view, in which case they step aside, and shrink a
/// little if they must. A vehicle that drives out there is seen to go, rather than vanish under a button. Where the
/// roads leave no room for them, the board is fitted so that its ways out reach its edge above the row, and the buttons
/// stand as usual. The row spans the screen.
class HelperRow : public LayoutGroup, public GameAccess {
public:
    /// `seats`: the most buttons that the row shows at once.
    HelperRow(float buttonSize, float spacing, int seats)
        : m_Row{0, buttonSize, spacing, LEAST_GAP, LEAST_SIZE}, m_Seats(seats) {}

    /// Whether that many buttons could all stand clear of the ways out of the board as the main camera shows it now.
    bool HasRoomBeside(const Zoomjam::ZoomjamLevel& level) const;

private:
    /// Still a good target for a finger.
    static constexpr float LEAST_SIZE = 120;
    static constexpr float LEAST_GAP = 16;

    void Arrange() override;
    Vec2 ContentSize(const std::vector<RectTransform*>& children) const override;
    /// Where the ways out of the board cross the row, in its own units from its middle.
    std::vector<Span> FindExitsAcross(const Zoomjam::ZoomjamLevel& level) const;
    /// Where the buttons may stand.
    Span Across() const;

    ButtonRow m_Row;
    int m_Seats;
    // The places are worked out again only when what they depend on has changed.
    std::vector<Span> m_PlacedFor;
    Vec2 m_PlacedRoom{0};
    ButtonPlaces m_Places;
};

} // namespace Vorn
