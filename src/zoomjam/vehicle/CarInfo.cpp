/*
 * Copies a vehicle's plan into its components and switches the matching arrow, timer and crate.
 */
#include "zoomjam/vehicle/CarInfo.h"

#include "zoomjam/grid/BoardPlan.h"
#include "zoomjam/vehicle/CarBlindBox.h"

namespace Vorn::Zoomjam {

void CarInfo::Init(const VehiclePlan& plan) {
    path = plan.path;
    SetMoveDirection(plan.moveDirection);
    SetActiveTimer(plan.isHaveTimeBox);
    if (plan.isHaveBlindBox)
        SetActiveBlindBox(plan.objDirection);
}

void CarInfo::SetMoveDirection(std::string moveDir) {
    moveDirection = std::move(moveDir);
    ShowArrow(moveDirection);
}

void CarInfo::ShowArrow(std::string_view code) {
    // Whole codes are compared, so "UL" does not also light "L", and an empty code hides every
    // arrow.
    SetActive(directionL, code == "L");
    SetActive(directionR, code == "R");
    SetActive(directionS, code == "S");
    SetActive(directionUL, code == "UL");
    SetActive(directionUR, code == "UR");
    SetActive(directionZL, code == "ZL");
    SetActive(directionZR, code == "ZR");
}

void CarInfo::SetActiveTimer(bool isHaveTimeBox) {
    m_IsHaveTimeBox = isHaveTimeBox;
    SetActive(timer, isHaveTimeBox);
}

void CarInfo::SetActiveBlindBox(std::string_view objDir) {
    m_IsHaveBlindBox = true;
    // Init covers the vehicle at once, which sets m_IsBlind. Breaking the crate clears that flag
    // but leaves m_IsHaveBlindBox set.
    blindBox->Init([this] { m_IsBlind = true; }, [this] { m_IsBlind = false; }, objDir);
}

} // namespace Vorn::Zoomjam
