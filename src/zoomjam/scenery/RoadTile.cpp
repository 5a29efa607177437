/*
 * Switches the ready-made pieces of a road tile on and off: borders, lines, crosswalks and rounded
 * corners. UpdateBorderCorners looks for neighbouring sides that both have an active border, shows
 * the corner between them and collects the borders it replaces in disableBorderSet. Awake records
 * the materials of the renderers, and ResetPieces uses that record to bring the tile back to a
 * blank state for another use.
 */
#include "zoomjam/scenery/RoadTile.h"

#include "engine/render/MeshRenderer.h"
#include "zoomjam/ZoomjamGroup.h"
#include "zoomjam/board/ZoomjamLevel.h"
#include "zoomjam/scenery/RoadCorner.h"

namespace Vorn::Zoomjam {
namespace {

// Compares the text before the first dash: "CW-3" and plain "CW" match, "CWX-1" does not.
bool IsCrosswalk(std::string_view cellData) {
    return cellData.substr(0, cellData.find('-')) == "CW";
}

/// The pieces are in the order of LIST_DIRECTION.
Node* Towards(Cell direction, const std::array<Node*, 4>& pieces) {
    // A direction that is not among the first four gives null instead of an index past the array.
    const size_t side = std::ranges::find(LIST_DIRECTION, direction) - LIST_DIRECTION.begin();
    return side < pieces.size() ? pieces[side] : nullptr;
}

template <class Visit>
void EachNode(const Node& node, const Visit& visit) {
    visit(node);
    for (const Node* child : node.Children())
        EachNode(*child, visit);
}

} // namespace

Node* RoadTile::GetBorder(Cell direction) const {
    return Towards(direction, {borderRight, borderLeft, borderUp, borderDown});
}

Node* RoadTile::GetLine(Cell direction) const {
    return Towards(direction, {lineRight, lineLeft, lineUp, lineDown});
}

// Expects a diagonal, the sum of two side steps: (1, -1) gives secondQuarter. A straight direction
// gives null.
Node* RoadTile::GetCorner(Cell direction) const {
    if (glm::abs(direction) != Cell(1, 1))
        return nullptr;
    const RoadCorner* corner = direction.x > 0 ? (direction.y > 0 ? firstQuarter : secondQuarter)
                                               : (direction.y > 0 ? fourthQuarter : thirdQuarter);
    return corner ? &corner->GetNode() : nullptr;
}

bool RoadTile::IsBorderActive(const Node* border) {
    return border && border->IsActiveSelf();
}

// A tile of type "X" is left as it is; any type other than "H" uses the vertical crosswalk.
void RoadTile::SetActiveCrossWalk() {
    if (ZoomjamElements().Contains(ZoomjamElement::Pedestrian) && roadType != "X")
        SetActive(roadType == "H" ? crossWalkH : crossWalkV, IsCrosswalk(cellData));
}

// Hides the line between two crosswalk tiles that touch. IsRoad is asked first, so the tile is
// looked up only for road cells.
void RoadTile::CheckDoubleCrosswalk(Node* line, Cell neighbour) const {
    if (!IsCrosswalk(cellData) || !ZoomjamElements().Contains(ZoomjamElement::Pedestrian))
        return;
    const ZoomjamLevel& level = GetZoomjamLevel();
    if (level.IsRoad(neighbour) && IsCrosswalk(level.dictRoadTile.at(neighbour)->cellData))
        SetActive(line, false);
}

// Borders are hidden only after all four pairs have been checked, because two corners can share
// one. With right, up and down active, hiding the right border after the first pair would make the
// second pair fail.
void RoadTile::UpdateBorderCorners() {
    CheckCorners(STEP_RIGHT, STEP_UP);
    CheckCorners(STEP_RIGHT, STEP_DOWN);
    CheckCorners(STEP_LEFT, STEP_DOWN);
    CheckCorners(STEP_LEFT, STEP_UP);
    DeActiveBorderCorners();
}

void RoadTile::CheckCorners(Cell dir1, Cell dir2) {
    if (!IsBorderActive(GetBorder(dir1)) || !IsBorderActive(GetBorder(dir2)))
        return;
    // A border shared by two corners is listed once.
    for (Node* border : {GetBorder(dir1), GetBorder(dir2)})
        if (std::ranges::count(disableBorderSet, border, &Ref<Node>::Get) == 0)
            disableBorderSet.emplace_back(border);
    SetActive(GetCorner(dir1 + dir2), true);
}

void RoadTile::DeActiveBorderCorners() {
    for (Node* border : disableBorderSet)
        SetActive(border, false);
    // Comes after CheckCorners has switched on this tile's corners, since Init does nothing for an
    // inactive one.
    for (RoadCorner* corner : {firstQuarter, secondQuarter, thirdQuarter, fourthQuarter})
        if (corner)
            corner->Init();
}

// Must run while the renderers still have their own materials, as ResetPieces restores whatever is
// recorded here.
void RoadTile::Awake() {
    // Many tiles wake at once, so this costs one allocation.
    size_t count = 0;
    EachNode(GetNode(), [&](const Node& node) { count += node.Get<MeshRenderer>() != nullptr; });
    m_Paints.reserve(count);
    EachNode(GetNode(), [&](const Node& node) {
        if (MeshRenderer* renderer = node.Get<MeshRenderer>())
            m_Paints.emplace_back(renderer, renderer->materials);
    });
}

void RoadTile::ResetPieces() {
    for (Node* piece :
         {borderRight, borderLeft, borderUp, borderDown, lineRight, lineLeft, lineUp, lineDown, crossWalkH, crossWalkV})
        SetActive(piece, false);
    for (RoadCorner* corner : {firstQuarter, secondQuarter, thirdQuarter, fourthQuarter})
        if (corner) {
            // Gives the corner its own borders back and hides its link before the corner itself is
            // hidden.
            corner->Reset();
            corner->SetActive(false);
        }
    // Borders left in the set would be hidden again by the next UpdateBorderCorners, even where no
    // corner replaces them.
    disableBorderSet.clear();
    // The board's merged mesh drew the pieces in the theme's paint, and switched their own renderers off.
    for (auto& [renderer, paint] : m_Paints) {
        renderer->materials = paint;
        renderer->SetEnabled(true);
    }
}

} // namespace Vorn::Zoomjam
