/*
 * Scatters small models around the given places with random offset, turn and size, then merges
 * them. Each place gets a patch, a detail, both or neither, as the two draws are independent.
 */
#include "zoomjam/scenery/GroundDetails.h"

#include "core/random/RandomPro.h"
#include "engine/render/Models.h"
#include "zoomjam/scenery/ThemeConfig.h"

namespace Vorn {
namespace {

// Chances per place: 13 in 100 for a patch, 70 in 100 for a detail.
constexpr float PATCH_SHARE = 0.13f;
constexpr float DETAIL_SHARE = 0.7f;
/// Patches are wider than a cell, so they lie beneath the roads.
constexpr float PATCH_DEPTH = 0.022f;

} // namespace

void StrewGroundDetails(Node& parent, const ThemeData& theme, std::span<const Vec3> places, RandomPro& random) {
    const auto strew = [&](std::string_view model, Vec3 place, float mostTurn) {
        Node& node = parent.AddChild("detail");
        Models::Attach(node, model).SetMaterial(theme.backgroundMaterial);
        node.SetPosition(place + Vec3{random.Range(-0.15f, 0.15f), random.Range(-0.15f, 0.15f), 0});
        // The right-hand turn applies first, about the model's own y axis, before the model is
        // tipped by -90 degrees.
        node.SetLocalRotation(Euler({-90, 0, 0}) * Euler({0, random.Range(-mostTurn, mostTurn), 0}));
        node.SetLocalScale(random.Range(0.75f, 1.15f));
    };
    for (Vec3 place : places) {
        if (random.NextDouble() < PATCH_SHARE)
            strew("themes/blotch", place + Axis::FORWARD * PATCH_DEPTH, 180);
        if (random.NextDouble() < DETAIL_SHARE)
            strew("themes/details/" + random.Sample(theme.groundDetails), place, 25);
    }
    // Has to come last, once all the pieces hang on the parent.
    CombineStaticMeshes(parent);
}

} // namespace Vorn
