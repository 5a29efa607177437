/*
 * Places the helper buttons clear of the road exits that cross the row. Exits are found in screen
 * pixels, turned into spans in the row's own units from its middle, and given to PlaceButtons,
 * whose answer is kept until the inputs change. HasRoomBeside asks the same question for a full
 * row without touching that answer.
 */
#include "ui/hud/HelperRow.h"

#include "core/flow/GamePlayGroup.h"
#include "engine/canvas/RectTransform.h"
#include "zoomjam/ZoomjamGroup.h"
#include "zoomjam/board/ZoomjamLevel.h"

namespace Vorn {
namespace {

/// The badge at a button's top right corner stands out this far to its right, and they keep this far from a road.
constexpr float BADGE_REACH = 26;
constexpr float CLEARANCE = 6;
/// From the sides of the screen.
constexpr float MARGIN = 24;

} // namespace

void HelperRow::Arrange() {
    const std::vector<RectTransform*>& buttons = PlacedChildren();
    const Vec2 room = Room();
    std::vector<Span> exits;
    // Without a board the list stays empty, and the buttons stand in their usual row.
    if (GamePlay().gamePlayType == GamePlayType::Zoomjam && GamePlay().HasBoard())
        exits = FindExitsAcross(GetZoomjamLevel());
    if (std::ssize(buttons) != m_Row.count || room != m_PlacedRoom || exits != m_PlacedFor) {
        m_Row.count = static_cast<int>(buttons.size());
        m_PlacedRoom = room;
        m_PlacedFor = std::move(exits);
        // Where they cannot all keep off the roads, they stand as usual.
        m_Places =
            PlaceButtons(m_Row, Across(), m_PlacedFor).value_or(PlaceButtons(m_Row, Across(), {}).value_or(m_Places));
    }
    // If even the clear row does not fit, the earlier places remain and may be fewer or more than
    // the buttons, hence both limits.
    for (size_t i = 0; i < buttons.size() && i < m_Places.middles.size(); ++i) {
        const Vec2 size(m_Places.width);
        // Middles count from the centre of the row: in a room 1080 wide, a button of 160 with
        // middle 0 starts at 540 - 80 = 460.
        Place(*buttons[i], {room.x / 2 + m_Places.middles[i] - size.x / 2, (room.y - size.y) / 2}, size);
    }
}

bool HelperRow::HasRoomBeside(const Zoomjam::ZoomjamLevel& level) const {
    ButtonRow full = m_Row;
    // Asks for the most buttons ever shown, so the answer does not change as buttons are switched
    // on and off.
    full.count = m_Seats;
    return PlaceButtons(full, Across(), FindExitsAcross(level)).has_value();
}

Span HelperRow::Across() const {
    const float width = Room().x;
    return {-width / 2 + MARGIN, width / 2 - MARGIN};
}

Vec2 HelperRow::ContentSize(const std::vector<RectTransform*>& children) const {
    Vec2 total(0);
    for (const RectTransform* child : children) {
        total.x += child->Size().x + (child == children.front() ? 0 : m_Row.gap);
        total.y = std::max(total.y, child->Size().y);
    }
    return total;
}

std::vector<Span> HelperRow::FindExitsAcross(const Zoomjam::ZoomjamLevel& level) const {
    std::vector<Span> exits;
    const RectTransform& rect = RectTransform::Of(GetNode());
    const Rect screen = rect.ScreenRect();
    // A row with no width on screen has no scale to convert with.
    if (screen.width <= 0)
        return exits;
    // A row 1080 units wide on 540 pixels gives 2, so the clearance of 6 units becomes 3 pixels
    // and the badge's 26 become 13.
    const float unitsPerPixel = rect.Size().x / screen.width;
    const float clearance = CLEARANCE / unitsPerPixel;
    const float badge = BADGE_REACH / unitsPerPixel;
    for (const Zoomjam::RoadExit& exit : level.Plan().roads.Exits())
        for (int i = 0; i < exit.length; ++i) {
            const Rect cell = level.ScreenRectOfCell(exit.from + exit.step * i);
            // The badge sticks out to the right of a button, so a road needs the extra room on its
            // left. With that scale and a centre at 270, a cell from 100 to 150 blocks -372 to
            // -234. Spans of neighbouring cells may overlap, which PlaceButtons allows.
            if (cell.y < screen.Max().y + badge + clearance && screen.y - clearance < cell.Max().y)
                exits.push_back({(cell.x - screen.Center().x - badge - clearance) * unitsPerPixel,
                                 (cell.Max().x - screen.Center().x + clearance) * unitsPerPixel});
        }
    return exits;
}

} // namespace Vorn
