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
    FindExitsAcross();
    if (std::ssize(buttons) != m_Row.count || room != m_PlacedRoom || m_Exits != m_PlacedFor) {
        m_Row.count = static_cast<int>(buttons.size());
        m_PlacedRoom = room;
        m_PlacedFor = m_Exits;
        const Span across{-room.x / 2 + MARGIN, room.x / 2 - MARGIN};
        // Where they cannot all keep off the roads, they stand as usual.
        m_Places = PlaceButtons(m_Row, across, m_Exits).value_or(PlaceButtons(m_Row, across, {}).value_or(m_Places));
    }
    for (size_t i = 0; i < buttons.size() && i < m_Places.middles.size(); ++i) {
        const Vec2 size(m_Places.width);
        Place(*buttons[i], {room.x / 2 + m_Places.middles[i] - size.x / 2, (room.y - size.y) / 2}, size);
    }
}

Vec2 HelperRow::ContentSize(const std::vector<RectTransform*>& children) const {
    Vec2 total(0);
    for (const RectTransform* child : children) {
        total.x += child->Size().x + (child == children.front() ? 0 : m_Row.gap);
        total.y = std::max(total.y, child->Size().y);
    }
    return total;
}

void HelperRow::FindExitsAcross() {
    m_Exits.clear();
    if (GamePlay().gamePlayType != GamePlayType::Zoomjam || !GamePlay().HasBoard())
        return;
    const RectTransform& rect = RectTransform::Of(GetNode());
    const Rect screen = rect.ScreenRect();
    if (screen.width <= 0)
        return;
    const float unitsPerPixel = rect.Size().x / screen.width;
    const float clearance = CLEARANCE / unitsPerPixel;
    const float badge = BADGE_REACH / unitsPerPixel;
    const Zoomjam::ZoomjamLevel& level = GetZoomjamLevel();
    for (const Zoomjam::RoadExit& exit : level.Plan().roads.Exits())
        for (int i = 0; i < exit.length; ++i) {
            const Rect cell = level.ScreenRectOfCell(exit.from + exit.step * i);
            if (cell.y < screen.Max().y + badge + clearance && screen.y - clearance < cell.Max().y)
                m_Exits.push_back({(cell.x - screen.Center().x - badge - clearance) * unitsPerPixel,
                                   (cell.Max().x - screen.Center().x + clearance) * unitsPerPixel});
        }
}

} // namespace Vorn
