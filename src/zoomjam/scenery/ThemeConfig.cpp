/*
 * Picks the landscape for a level and sets decorations in it at random. GetThemeIndex turns a
 * level into an index into themeData, and InstantiateDecoration then places at most one decoration
 * per call, counting each kind against its maxSpawn. The counts stay in the theme from one board
 * to the next, so ClearData has to run before a new board is decorated.
 */
#include "zoomjam/scenery/ThemeConfig.h"

#include "core/random/RandomPro.h"
#include "engine/base/Record.h"
#include "engine/render/Models.h"

namespace Vorn {
namespace {

constexpr int LEVELS_PER_THEME = 10;

// The fixed angle draws nothing from the generator, so changing a kind's rotation also shifts the
// draws that follow it.
int DrawAngle(DecorationRotation rotation, RandomPro& random) {
    switch (rotation) {
    case DecorationRotation::DivisibleBy90: return 90 * random.Range(0, 4);
    case DecorationRotation::Random: return random.Range(0, 360);
    default: return -90;
    }
}

} // namespace

void DecorationData::Describe(Fields& fields) {
    fields.AddProperty(
        "decoration", [this] { return decoration.Name(); },
        [this](const std::string& model) {
            // The name is captured by value, because the template uses it long after this call has
            // returned.
            decoration = {model, [model](Node& root) -> Node& { return Models::Attach(root, model).GetNode(); }};
        });
    OPTIONAL_FIELDS(fields, maxSpawn, scaleRange, rotation);
}

void ThemeData::Init(MeshRenderer& background) const {
    background.SetMaterial(backgroundMaterial);
}

void ThemeData::ClearData() {
    for (DecorationData& data : decorations)
        data.currentSpawnCount = 0;
}

bool ThemeData::InstantiateDecoration(RandomPro& random, Node& parent, Vec3 position,
                                      const std::function<bool(Node& decoration)>& settle) {
    std::vector<DecorationData*> candidates;
    for (DecorationData& data : decorations)
        if (data.currentSpawnCount < data.maxSpawn)
            candidates.push_back(&data);

    // A kind that cannot settle leaves the list, so the loop ends after at most one try for each
    // kind.
    while (!candidates.empty()) {
        const auto drawn = candidates.begin() + random.Range(0, int(candidates.size()));
        DecorationData& data = **drawn;
        Node& instance = data.decoration.InstantiateInactive(parent);
        instance.SetPosition(position);
        instance.SetLocalScale(random.Range(data.scaleRange.x, data.scaleRange.y));
        instance.SetEulerAngles({DrawAngle(data.rotation, random), -90, 90});
        if (settle(instance)) {
            instance.SetActive(true);
            ++data.currentSpawnCount;
            return true;
        }
        instance.Destroy();
        candidates.erase(drawn);
    }
    return false;
}

void ThemeData::Describe(Fields& fields) {
    FIELDS(fields, themeType);
    fields.Add("backgroundMaterial", backgroundMaterial.color);
    fields.Add("roadMaterial", roadMaterials[0].color);
    fields.Add("kerbMaterial", roadMaterials[1].color);
    FIELDS(fields, gradients, groundDetails, decorations);
    fields.Require(gradients.size() == 2, "gradients", "expected one for the top and one for the bottom");
    fields.Require(!groundDetails.empty(), "groundDetails", "must not be empty");
}

ThemeData* ThemeConfig::GetThemeData(ThemeType type) {
    const auto found = std::ranges::find(themeData, type, &ThemeData::themeType);
    return found == themeData.end() ? nullptr : &*found;
}

ThemeData& ThemeConfig::GetThemeData(int level) {
    return themeData.at(GetThemeIndex(level, LEVELS_PER_THEME));
}

// Challenge levels count from 1 and the theme changes with each: level 7 gives 6 % 5 = 1.
ThemeData& ThemeConfig::GetThemeDataChallenge(int level) {
    return themeData.at(GetThemeIndex(level - 1, 1));
}

// With ten levels per theme, level 23 gives 23 / 10 = 2, while level 57 wraps round to 7 and gives
// 0.
int ThemeConfig::GetThemeIndex(int level, int levelsPerTheme) {
    return level % (TOTAL_THEMES * levelsPerTheme) / levelsPerTheme;
}

void ThemeConfig::Describe(Fields& fields) {
    FIELDS(fields, themeData);
    // GetThemeIndex gives up to TOTAL_THEMES - 1 and at() throws for an index without a theme, so
    // a short list is reported here.
    fields.Require(themeData.size() == TOTAL_THEMES, "themeData", "expected five themes");
}

} // namespace Vorn
