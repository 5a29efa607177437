/*
 * Supplies the templates, car colours and speeds from which a board is made. OnSpawnLevel copies
 * the current car's template from the shop and must run before cars are created or their materials
 * are asked for. Object templates are then looked up by code, and Describe checks the speeds that
 * GetCarMoveSpeed later picks from.
 */
#include "zoomjam/board/ZoomjamLevelConfig.h"

#include "core/config/GameConfig.h"
#include "core/config/ShopConfig.h"
#include "engine/base/Record.h"
#include "zoomjam/vehicle/Car.h"

#include <algorithm>

namespace Vorn {

void ZoomjamLevelConfig::OnSpawnLevel() {
    const CarData& car = Config().shopConfig->GetCarData();
    templateCar = car.templateCar;
    // Points into the shop's data without owning it. It is null until the first call, and
    // GetCarMaterials dereferences it unchecked.
    m_CarMaterials = &car.materialConfig;
}

const ZoomjamLevelConfig::ObjectTemplate& ZoomjamLevelConfig::GetObjectTemplate(std::string_view objectType) const {
    // The pairs hold references, so no template is copied for a lookup. "BR" and "TL" share the
    // barrier template.
    const std::pair<std::string_view, const ObjectTemplate&> templates[] = {{"C", templateCar},
                                                                            {"T", templateTruck},
                                                                            {"B", templateBulldozer},
                                                                            {"O", templateObstacle},
                                                                            {"BR", templateBarrier},
                                                                            {"TL", templateBarrier},
                                                                            {"P", templatePedestrian},
                                                                            {"TR", templateTrain},
                                                                            {"RA", templateRescueAmbulance},
                                                                            {"RF", templateRescueFireTruck}};
    for (const auto& [code, objectTemplate] : templates)
        if (code == objectType)
            return objectTemplate;
    throw std::invalid_argument("GetObjectTemplate: invalid objectType: " + std::string(objectType));
}

float ZoomjamLevelConfig::GetCarMoveSpeed() const {
    // Versions count from 1, so version 1 reads the first speed. A version outside the list makes
    // at() throw.
    return carMoveSpeed.at(GetGame().carSpeedVersion - 1);
}

void ZoomjamLevelConfig::Describe(Fields& fields) {
    FIELDS(fields, carMoveSpeed);
    // Any faster, and a vehicle could pass a thin trigger between two frames.
    const auto isSound = [](float speed) { return speed > 0 && speed <= 30; };
    // The test for an empty list is needed because all_of is true when there is nothing to check.
    // A speed of exactly 30 passes, and 0 does not.
    fields.Require(!carMoveSpeed.empty() && std::ranges::all_of(carMoveSpeed, isSound), "carMoveSpeed",
                   "must hold speeds above 0 and up to 30");
}

} // namespace Vorn
