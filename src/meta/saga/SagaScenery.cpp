#include "meta/saga/SagaScenery.h"

#include "core/config/GameConfig.h"
#include "core/config/HomeConfig.h"
#include "core/random/RandomPro.h"
#include "engine/scene/Time.h"
#include "meta/saga/SagaRoad.h"

#include <algorithm>

namespace Vorn::SagaMap {

namespace {

/// Half the width of the widest screen; and of the narrowest, less the entries along its sides.
constexpr float WIDE = 740;
constexpr float NEAR = 430;
constexpr float ROAD_CLEARANCE = 112;
constexpr float SIGN_RADIUS = 95;
/// The top of a path is left to the next one's edge.
constexpr float EDGE_ROOM = 40;
/// A picture's shadow and corners are empty, so neighbours may reach that far into its rectangle.
constexpr float SOLID_SHARE = 0.42f;
constexpr int TRIES = 60;
constexpr float SWAY_DEGREES = 2.2f;
constexpr float SWAY_SPEED = 1.7f;

/// The ellipse that something takes up.
struct Plot {
    Vec2 center;
    Vec2 radius;
    Sprite sprite = {};
    float scale = 1;
    bool sways = false;

    bool Touches(Vec2 point, Vec2 otherRadius) const {
        return glm::length((point - center) / (radius + otherRadius)) < 1;
    }
    float Height() const { return sprite.Size().y * scale; }
    float Foot() const { return center.y - Height() / 2; }
};

/// Throws things at the path, and keeps those that land on free ground.
class Planner {
public:
    Planner(int seed, bool hasSigns) : m_Random(seed), m_HasSigns(hasSigns) {}

    /// Spreads `count` of the sprites evenly over the height of the path, each in turn.
    void Scatter(const std::vector<Sprite>& sprites, int count, float reach, Vec2 scales, bool sways = false) {
        const int first = m_Random.Range(0, static_cast<int>(sprites.size()));
        const float band = SagaRoad::PATH_HEIGHT / count;
        for (int i = 0; i < count; i++) {
            const Sprite sprite = sprites[(first + i) % sprites.size()];
            const float scale = m_Random.Range(scales.x, scales.y);
            for (int attempt = 0; attempt < TRIES; attempt++) {
                const Vec2 center{m_Random.Range(-reach, reach), (i + 0.5f) * band + m_Random.Range(-300.f, 300.f)};
                const Plot plot{center, sprite.Size() * scale * SOLID_SHARE, sprite, scale, sways};
                if (IsFree(plot)) {
                    plots.push_back(plot);
                    break;
                }
            }
        }
    }

    std::vector<Plot> plots;

private:
    bool IsFree(const Plot& plot) const {
        if (plot.Foot() < 0 || plot.Foot() + plot.Height() > SagaRoad::PATH_HEIGHT - EDGE_ROOM)
            return false;
        const float span = plot.radius.y + ROAD_CLEARANCE;
        for (float y = plot.center.y - span; y < plot.center.y + span; y += 30)
            if (plot.Touches(SagaRoad::PointAt(y), Vec2(ROAD_CLEARANCE + 0.15f * plot.radius.x)))
                return false;
        for (int i = 0; m_HasSigns && i < SagaRoad::LEVELS_PER_PATH; i++)
            if (plot.Touches(SagaRoad::SignPoint(i), Vec2(SIGN_RADIUS)))
                return false;
        return std::ranges::none_of(plots, [&](const Plot& other) { return other.Touches(plot.center, plot.radius); });
    }

    RandomPro m_Random;
    bool m_HasSigns;
};

} // namespace

const MapTheme& SagaScenery::ThemeOf(int pathIndex) {
    const std::vector<MapTheme>& themes = Config().homeConfig->mapThemes;
    return themes[GetGame().sagaMapVersion == 1 ? 0 : pathIndex % themes.size()];
}

void SagaScenery::Dress(int pathIndex) {
    const MapTheme& theme = ThemeOf(pathIndex);
    const MapTheme& next = ThemeOf(pathIndex + 1);
    edge->SetSprite(next.edge);
    SetActive(edge, &next != &theme);

    Planner planner(pathIndex, GetGame().sagaMapVersion == 3);
    planner.Scatter({theme.water}, 2, NEAR, {0.9f, 1.05f});
    planner.Scatter(theme.landmarks, 9, NEAR, {0.9f, 1.05f});
    planner.Scatter(theme.landmarks, 3, WIDE, {0.9f, 1.05f});
    planner.Scatter(theme.plants, 40, WIDE, {0.75f, 1.1f}, true);
    planner.Scatter(theme.details, 26, WIDE, {0.6f, 0.85f});
    std::vector<Plot>& plots = planner.plots;
    plots.resize(std::min(plots.size(), props.size()));
    std::ranges::sort(plots, std::greater(), &Plot::Foot);

    m_Swaying.clear();
    for (size_t i = 0; i < props.size(); i++) {
        Image& prop = *props[i];
        SetActive(&prop, i < plots.size());
        if (i >= plots.size())
            continue;
        const Plot& plot = plots[i];
        RectTransform& rect = prop.GetRectTransform();
        prop.SetSprite(plot.sprite);
        rect.SetSize(plot.sprite.Size() * plot.scale);
        rect.SetAnchoredPosition({plot.center.x, plot.Foot() + plot.Height() * rect.Pivot().y});
        prop.GetNode().SetLocalEulerAngles({0, 0, 0});
        if (plot.sways)
            m_Swaying.push_back(&prop.GetNode());
    }
}

void SagaScenery::Update() {
    // The phase follows the place, so that the wind travels across the map.
    for (Node* plant : m_Swaying) {
        const Vec3 place = plant->LocalPosition();
        const auto swing = static_cast<float>(std::sin(Time::Now() * SWAY_SPEED + (place.x + place.y) / 250));
        plant->SetLocalEulerAngles({0, 0, SWAY_DEGREES * swing});
    }
}

} // namespace Vorn::SagaMap
