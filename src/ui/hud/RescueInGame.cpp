/*
 * Writes the title and talk box of a rescue level, starts the inherited countdown and pops up the
 * talk box when shown, and zooms in on the rescue target once time has lost the level.
 */
#include "ui/hud/RescueInGame.h"

#include "zoomjam/ZoomjamData.h"
#include "zoomjam/ZoomjamGroup.h"
#include "zoomjam/objects/RescueFinishPoint.h"

#include <fmt/format.h>

namespace Vorn {

void RescueInGame::SetLevel() {
    txtLevelTimer->SetText(fmt::format("Rescue {}", PlayerData().levelRescue));
    txtTalkbox->SetText(GetZoomjamData().rescueType == RescueType::Ambulance ? "Save the victim!" : "Save the house!");
}

void RescueInGame::OnShow() {
    StartCountdown();
    PlayTalkbox(true);
}

void RescueInGame::OnLostToTime() {
    GetZoomjam().ZoomIn(*GetZoomjamData().rescueFinishPoint->rescueFinishObject);
}

} // namespace Vorn
