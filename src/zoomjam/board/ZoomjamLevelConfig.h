#pragma once

#include "core/config/BaseConfig.h"
#include "engine/scene/Template.h"

namespace Vorn {

class ListMaterialConfig;
class RescueFinishPoint;
class TrainNoticeBoard;

namespace Zoomjam {
class RoadTile;
class ZoomjamObject;
} // namespace Zoomjam

/// What a road board is made of. The scene fills in the templates.
class ZoomjamLevelConfig : public BaseConfig {
public:
    using ObjectTemplate = Template<Zoomjam::ZoomjamObject>;

    Template<Zoomjam::RoadTile> templateRoadTile;
    Template<Zoomjam::RoadTile> templateEmptyTile;
    Template<> templateHelicopter;

    /// The car is the player's current one from OnSpawnLevel on.
    ObjectTemplate templateCar;
    ObjectTemplate templateTruck;
    ObjectTemplate templateBulldozer;
    ObjectTemplate templateObstacle;
    ObjectTemplate templateBarrier;
    ObjectTemplate templatePedestrian;

    ObjectTemplate templateRescueAmbulance;
    ObjectTemplate templateRescueFireTruck;
    Template<RescueFinishPoint> templateFinishPoint;
    Template<> templateVictim;
    Template<> templateBurningHouse;

    ObjectTemplate templateTrain;
    Template<> templateRailwayEmpty;
    Template<> templateRailwayRoad;
    Template<TrainNoticeBoard> templateNoticeBoard;

    Template<> templateCarHitParticle;
    Template<> templateCarOutParticle;
    Template<> templateCarExplodeParticle;
    Template<> templateCarSmokeDeadParticle;
    /// A canvas element, which removes itself.
    Template<> templateHeartLostParticle;

    /// Cells a second, for each speed variant.
    std::vector<float> carMoveSpeed;

    /// Takes the template and the colours of the car that the player has chosen.
    void OnSpawnLevel();
    /// By the first piece of a cell's code. Throws for a code that names no object.
    const ObjectTemplate& GetObjectTemplate(std::string_view objectType) const;
    float GetCarMoveSpeed() const;
    const ListMaterialConfig& GetCarMaterials() const { return *m_CarMaterials; }

    void Describe(Fields& fields);

private:
    const ListMaterialConfig* m_CarMaterials = nullptr;
};

} // namespace Vorn
