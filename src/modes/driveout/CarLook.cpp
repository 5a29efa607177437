/*
 * Paints a car and its bubble from the same config, so that both show the same symbol for a given
 * colour.
 */
#include "modes/driveout/CarLook.h"

#include "core/config/GameConfig.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/SpriteRenderer.h"
#include "modes/driveout/DriveOutGroup.h"

namespace Vorn::DriveOut {

void CarSkin::SetCarColor(ColorType color) {
    m_MeshRenderer->SetMaterial(GetDriveOutConfig().GetMaterialColorType(color));
    m_Symbol->sprite = GetDriveOutConfig().GetSymbol(color);
}

void CarMsg::SetMsgColor(ColorType color) {
    spriteRenderer->color = GetDriveOutConfig().GetSpriteColorType(color);
    symbol->sprite = GetDriveOutConfig().GetSymbol(color);
}

// The bubble takes the camera's direction each time it is enabled, and this code does not follow
// later turns.
void CarMsg::OnEnable() {
    GetNode().SetRotation(LookRotation(GetDriveOut().mainCamera->GetNode().Forward()));
}

} // namespace Vorn::DriveOut
