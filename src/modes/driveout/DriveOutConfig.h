#pragma once

#include "core/config/ListMaterialConfig.h"
#include "engine/render/Sprite.h"

#include <map>
#include <vector>

namespace Vorn::DriveOut {

class DriveOutLevel;

/// A level with n exits uses the first n colours.
enum class ColorType { None = -1, Blue, Green, Orange, Purple, Red, Violet, Yellow };

/// The kinds of roundabout, by their number of exits.
enum class TotalLane { Three, Four, Six };

struct WaypointPosition {
    std::vector<Vec3> pos;
};

struct WaypointConnectIndex {
    std::vector<int> indexList;

    void Describe(Fields& fields);
};

/// The roundabout's exits and colours.
class DriveOutConfig : public BaseConfig {
public:
    /// Entry i is the lap of a car that stands on waypoint i.
    std::vector<WaypointPosition> waypointPosList;
    /// By TotalLane: the waypoints that have an exit.
    std::vector<WaypointConnectIndex> waypointConnectIndices;
    // By ColorType.
    ListMaterialConfig exitMaterials;
    std::vector<Color> colors;
    ListMaterialConfig carMaterials;
    /// Worn by the cars and exits of a colour, so that nothing is told by colour alone.
    std::vector<Sprite> symbols;
    std::map<TotalLane, int> totalLaneDict{{TotalLane::Three, 3}, {TotalLane::Four, 4}, {TotalLane::Six, 6}};

    void Describe(Fields& fields);

    Material GetExitMaterial(ColorType color) const { return exitMaterials.GetElementAt(static_cast<int>(color)); }
    Material GetMaterialColorType(ColorType color) const { return carMaterials.GetElementAt(static_cast<int>(color)); }
    Color GetSpriteColorType(ColorType color) const { return colors.at(static_cast<int>(color)); }
    Sprite GetSymbol(ColorType color) const { return symbols.at(static_cast<int>(color)); }

    /// Fills `waypointPosList` from where the level's waypoints stand.
    void GetWaypointPos(const DriveOutLevel& level);
};

} // namespace Vorn::DriveOut
