#pragma once

#include "core/GameBehaviour.h"
#include "zoomjam/grid/Cell.h"

namespace Engine {
class BoxCollider;
}

namespace Vorn::Zoomjam {

class CarBlindBox;
struct VehiclePlan;

/// What a vehicle's cell says about it: its arrow, its path and the box that it carries.
class CarInfo : public GameBehaviour {
public:
    /// "L", "R", "S", "UL", "UR", "ZL" or "ZR". Any other code drives straight and shows no arrow.
    std::string moveDirection;
    /// Its front cell, one cell for each turn, and the last road cell.
    Cells path;
    /// The world points that it drives through.
    std::vector<Vec3> movePath;

    Ref<Node> directionL;
    Ref<Node> directionR;
    Ref<Node> directionS;
    Ref<Node> directionUL;
    Ref<Node> directionUR;
    Ref<Node> directionZL;
    Ref<Node> directionZR;
    /// The two boxes are built switched off.
    Ref<Node> timer;
    Ref<BoxCollider> timerCollider;
    Ref<CarBlindBox> blindBox;

    void Init(const VehiclePlan& plan);

    /// Stores the code and shows its arrow alone.
    void SetMoveDirection(std::string moveDir);
    void HideMoveDirection() { ShowArrow({}); }

    bool IsHaveTimeBox() const { return m_IsHaveTimeBox; }
    /// Until this is cleared, a continue covers the vehicle again.
    bool IsHaveBlindBox() const { return m_IsHaveBlindBox; }
    void SetIsHaveBlindBox(bool value) { m_IsHaveBlindBox = value; }
    /// The box covers the vehicle now, so it cannot be started.
    bool IsBlind() const { return m_IsBlind; }

private:
    void ShowArrow(std::string_view code);
    void SetActiveTimer(bool isHaveTimeBox);
    void SetActiveBlindBox(std::string_view objDir);

    bool m_IsHaveTimeBox = false;
    bool m_IsHaveBlindBox = false;
    bool m_IsBlind = false;
};

} // namespace Vorn::Zoomjam
