#pragma once

#include "core/Vorn.h"
#include "engine/scene/Template.h"

namespace Vorn {

class ZoomjamLevelConfig;

namespace Zoomjam {
class Car;
}

/// The truck, the bulldozer and the two rescue vehicles.
void AddVehicleTemplates(ZoomjamLevelConfig& config);

/// A car of the shop, from its file in assets/models.
Template<Zoomjam::Car> CarTemplate(std::string model);

} // namespace Vorn
