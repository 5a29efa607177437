#pragma once

#include "core/GameBehaviour.h"
#include "engine/render/Material.h"
#include "zoomjam/grid/Cell.h"

namespace Engine {
class MeshRenderer;
}

namespace Vorn {
class RoadCorner;
}

namespace Vorn::Zoomjam {

/// One cell of road or of the verge beside it, with the pieces that the board switches on and off. A road tile has
/// only the lines and the crosswalks, and a verge tile only the borders and the corners.
class RoadTile : public GameBehaviour {
public:
    /// The level's cell; "EXTEND" beyond the board and "E" on the verge.
    std::string cellData;
    /// "H", "V" or "X"; "E" on the verge.
    std::string roadType;
    Cell gridPos{};
    Ref<Node> borderRight, borderLeft, borderUp, borderDown;
    Ref<Node> lineRight, lineLeft, lineUp, lineDown;
    Ref<Node> crossWalkH, crossWalkV;
    /// Clockwise from the top right.
    Ref<RoadCorner> firstQuarter, secondQuarter, thirdQuarter, fourthQuarter;
    std::vector<Ref<Node>> disableBorderSet;

    /// Null for anything but a unit step, or for GetCorner a diagonal one.
    Node* GetBorder(Cell direction) const;
    Node* GetLine(Cell direction) const;
    Node* GetCorner(Cell direction) const;
    static bool IsBorderActive(const Node* border);

    void SetActiveCrossWalk();
    /// Hides the line where a crosswalk goes on into the neighbouring lane.
    void CheckDoubleCrosswalk(Node* line, Cell neighbour) const;

    /// Rounds every corner at which two borders meet.
    void UpdateBorderCorners();
    void CheckCorners(Cell dir1, Cell dir2);
    void DeActiveBorderCorners();

    /// Takes back whatever a board switched, merged or painted, so that the tile can serve another board as if it
    /// were new.
    void ResetPieces();

protected:
    void Awake() override;

private:
    /// Every renderer of the tile, with the paint that it came with.
    std::vector<std::pair<Ref<MeshRenderer>, MaterialSlots>> m_Paints;
};

} // namespace Vorn::Zoomjam
