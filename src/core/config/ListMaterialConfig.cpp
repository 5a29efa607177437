/*
 * Draws paints for a vehicle and turns the list of materials into plain colours and back for
 * storage.
 */
#include "core/config/ListMaterialConfig.h"

#include "core/random/RandomUtils.h"
#include "core/util/ListHelper.h"
#include "engine/base/Record.h"

namespace Vorn {

Material ListMaterialConfig::GetRandom(int seed) const {
    return RandomUtils::SampleWithSeed(materials, seed);
}

Material ListMaterialConfig::GetRandom() const {
    return RandomUtils::Sample(materials);
}

void ListMaterialConfig::Describe(Fields& fields) {
    using ListOps::ListHelper::Select;
    // Only the colour makes the round trip: reading replaces the whole list with materials built
    // from a colour alone, so anything else set on a material is not kept.
    fields.AddProperty(
        "materials", [this] { return Select(materials, [](const Material& material) { return material.color; }); },
        [this](const std::vector<Color>& colors) {
            materials = Select(colors, [](Color color) { return Material{color}; });
        });
    fields.Require(!materials.empty(), "materials", "must not be empty");
}

} // namespace Vorn
