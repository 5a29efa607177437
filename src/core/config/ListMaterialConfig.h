#pragma once

#include "core/config/BaseConfig.h"
#include "engine/render/Material.h"

namespace Vorn {

/// The paints that a vehicle comes in.
class ListMaterialConfig : public BaseConfig {
public:
    std::vector<Material> materials;

    /// Always the same paint for one seed.
    Material GetRandom(int seed) const;
    Material GetRandom() const;
    Material GetElementAt(int index) const { return materials.at(index); }

    /// In a file the materials are a list of colours.
    void Describe(Fields& fields);
};

} // namespace Vorn
