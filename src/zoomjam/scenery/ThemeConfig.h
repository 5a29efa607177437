#pragma once

#include "core/GameTypes.h"
#include "core/config/BaseConfig.h"
#include "engine/base/Gradient.h"
#include "engine/render/Material.h"
#include "engine/scene/Template.h"

namespace Engine {
class MeshRenderer;
}

namespace Vorn {

class RandomPro;

NAMED_ENUM(DecorationRotation, None, DivisibleBy90, Random);

struct DecorationData {
    /// In a file, the name of a model.
    Template<> decoration;
    int maxSpawn = 5;
    int currentSpawnCount = 0;
    Vec2 scaleRange{1, 1};
    DecorationRotation rotation = DecorationRotation::None;

    void Describe(Fields& fields);
};

/// One of the landscapes that a road board is set in.
struct ThemeData {
    ThemeType themeType = ThemeType::Default;
    Material backgroundMaterial;
    /// For the top of the screen and for its bottom.
    std::vector<Gradient> gradients;
    std::vector<DecorationData> decorations;
    /// The asphalt and the kerbs.
    MaterialSlots roadMaterials;
    /// The small things that are strewn over the ground and painted like it, from assets/models/themes/details.
    std::vector<std::string> groundDetails;

    void Init(MeshRenderer& background) const;
    void ClearData();
    /// Places one of the decorations that are not used up in this level, if there is one. Each drawn one is handed,
    /// switched off and posed, to `settle`, which may move it a little and says whether it can stay; one that cannot is
    /// not drawn again for this place. False when none is placed.
    bool InstantiateDecoration(RandomPro& random, Node& parent, Vec3 position,
                               const std::function<bool(Node& decoration)>& settle);

    void Describe(Fields& fields);
};

class ThemeConfig : public BaseConfig {
public:
    static constexpr int TOTAL_THEMES = 5;

    std::vector<ThemeData> themeData;

    /// Null when there is none of that type.
    ThemeData* GetThemeData(ThemeType type);
    /// The theme changes every ten levels.
    ThemeData& GetThemeData(int level);
    ThemeData& GetThemeDataChallenge(int level);
    static int GetThemeIndex(int level, int levelsPerTheme);

    void Describe(Fields& fields);
};

} // namespace Vorn
