#pragma once

#include "core/config/ListMaterialConfig.h"
#include "engine/scene/Template.h"

#include <algorithm>

namespace Vorn {

namespace Zoomjam {
class Car;
}

/// A schedule that changes the car at set levels. The two lists of cars start with the one that comes before the first
/// of those levels.
class LevelUnlockCarConfig : public BaseConfig {
public:
    std::vector<int> listLevel;
    std::vector<Template<Zoomjam::Car>> listTemplateCar;
    std::vector<ListMaterialConfig> materialConfigs;

    bool IsUnlockNewCar(int level) const { return std::ranges::count(listLevel, level) > 0; }

    int GetUnlockCarID(int level) const {
        const auto last = std::find_if(listLevel.rbegin(), listLevel.rend(), [&](int from) { return from <= level; });
        return static_cast<int>(listLevel.rend() - last);
    }

    const Template<Zoomjam::Car>& GetTemplateCar(int level) const { return listTemplateCar.at(GetUnlockCarID(level)); }
    const ListMaterialConfig& GetMaterials(int level) const { return materialConfigs.at(GetUnlockCarID(level)); }
};

} // namespace Vorn
