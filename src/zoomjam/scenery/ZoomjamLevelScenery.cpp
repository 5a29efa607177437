#include "core/config/DailyChallengeConfig.h"
#include "core/config/GameConfig.h"
#include "core/random/RandomPro.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "zoomjam/board/ZoomjamLevel.h"
#include "zoomjam/grid/GridGeometry.h"
#include "zoomjam/objects/Train.h"
#include "zoomjam/scenery/BillboardSpot.h"
#include "zoomjam/scenery/GroundDetails.h"
#include "zoomjam/scenery/ThemeConfig.h"

#include <numeric>

namespace Vorn::Zoomjam {
namespace {

constexpr int LAST_LEVEL_WITHOUT_BILLBOARD = 3;
constexpr int CELLS_PER_DECORATION = 5;

std::optional<RandomPro> DetermineRandomGenerator(const PlayerSecret& player) {
    switch (player.currentGameMode) {
    case GameMode::Normal: return RandomPro(player.level - 1);
    case GameMode::ChallengeHard: return RandomPro(player.levelChallengeHard);
    case GameMode::ChallengeCrazy: return RandomPro(player.levelChallengeCrazy);
    case GameMode::DailyChallenge: return RandomPro(player.dailyChallengeCount + player.levelDailyChallenge);
    case GameMode::Rescue: return RandomPro(player.levelRescue);
    default: return std::nullopt;
    }
}

} // namespace

void ZoomjamLevel::CreateLevelEnvironment() {
    Node& railways = LevelObject().AddChild("ObjectsEnvironment");
    for (Train* train : listTrain)
        train->CreateRailway(railways);
    CombineStaticMeshes(railways);

    CalculateExcludeEnvironmentTile();
    CreateAdvertyBillboard();
    if (GetGame().sagaMapVersion >= 2)
        CreateLevelTheme();
    for (Node* parent : m_RoadParents)
        CombineStaticMeshes(*parent);
}

void ZoomjamLevel::CalculateExcludeEnvironmentTile() {
    Cells& excluded = m_ExcludeEnvironmentTiles;
    const auto exclude = [&](const Cells& cells) { excluded.insert(excluded.end(), cells.begin(), cells.end()); };
    for (const PedestrianPlan& pedestrian : m_Plan.pedestrians)
        exclude(GetStraightLinePoints(pedestrian.gridPos, pedestrian.endGridPos));
    for (const BarrierPlan& barrier : m_Plan.barriers)
        exclude({barrier.gridPos, barrier.endGridPos});
    if (m_Plan.rescue)
        exclude({m_Plan.rescue->rescueObjectGridPos});
    for (const Train* train : listTrain)
        exclude(train->excludeEnvironmentTiles);
}

bool ZoomjamLevel::IsFreeForScenery(Cell gridPos) const {
    return !IsRoad(gridPos) && IsGridPosVisible(gridPos) && !ContainsCell(m_ExcludeEnvironmentTiles, gridPos);
}

void ZoomjamLevel::CreateAdvertyBillboard() {
    if (!GetGame().isHaveAdverty)
        return;
    Cells block;
    if (!PlayerData().isNoAds && PlayerData().level > LAST_LEVEL_WITHOUT_BILLBOARD)
        block = FindBestGridPositions(m_Plan.roads.ExtendMin(), m_Plan.roads.ExtendMax(),
                                      [this](Cell cell) { return IsFreeForScenery(cell); });
    Vec2 center{0, 0};
    for (Cell cell : block) {
        m_ExcludeEnvironmentTiles.push_back(cell);
        center += Vec2(GetWorldPosFromGridPos(cell)) / float(block.size());
    }
    EventController::RaiseEvent(EventList::GamePlay::ADVERTY_NEW_GAME, {.p0 = !block.empty(), .p1 = Vec3(center, 0)});
}

ThemeData& ZoomjamLevel::DetermineCurrentTheme() {
    ThemeConfig& themes = *Config().themeConfig;
    const PlayerSecret& player = PlayerData();
    switch (player.currentGameMode) {
    case GameMode::Normal:
    case GameMode::Rescue: return themes.GetThemeData(player.level - 1);
    case GameMode::ChallengeHard: return themes.GetThemeDataChallenge(player.levelChallengeHard);
    case GameMode::ChallengeCrazy: return themes.GetThemeDataChallenge(player.levelChallengeCrazy);
    case GameMode::DailyChallenge:
        if (ThemeData* today = Config().dailyChallengeConfig->GetDailyChallengeThemeData())
            return *today;
        [[fallthrough]];
    default: return themes.GetThemeData(0);
    }
}

void ZoomjamLevel::CreateLevelTheme() {
    ThemeData& theme = DetermineCurrentTheme();
    theme.Init(*m_BoardBackground);
    MainCamera().background = m_BoardBackground->GetMaterial().color;
    for (Node* parent : m_RoadParents)
        for (MeshRenderer* piece : parent->GetAllInChildren<MeshRenderer>())
            piece->materials = theme.roadMaterials;

    // The shore runs a little way beyond the board's top row.
    const float shore = GetWorldPosFromGridPos(m_Plan.roads.BoardSize()).y + 0.2f;
    m_SeaSprite->SetActive(theme.themeType == ThemeType::Beach);
    m_SeaSprite->SetPosition({0, shore, 0.005f});

    std::optional<RandomPro> random = DetermineRandomGenerator(PlayerData());
    if (!random)
        return;
    Node& decorations = LevelObject().AddChild("Decorations");
    theme.ClearData();
    Cells unused = GetSceneryCells();
    for (Vec3 position : CalculateDecorationPositions(*random, unused))
        theme.InstantiateDecoration(*random, decorations, position);
    CombineStaticMeshes(decorations);

    std::vector<Vec3> bareGround = GetWorldPositions(unused);
    if (m_SeaSprite->IsActiveSelf())
        std::erase_if(bareGround, [&](Vec3 place) { return place.y > shore - 1; });
    StrewGroundDetails(LevelObject().AddChild("GroundDetails"), theme, bareGround, *random);
}

Cells ZoomjamLevel::GetSceneryCells() const {
    Cells cells;
    for (int x = m_Plan.roads.ExtendMin().x; x <= m_Plan.roads.ExtendMax().x; ++x)
        for (int y = m_Plan.roads.ExtendMin().y; y <= m_Plan.roads.ExtendMax().y; ++y)
            if (IsFreeForScenery({x, y}))
                cells.emplace_back(x, y);
    return cells;
}

std::vector<Vec3> ZoomjamLevel::CalculateDecorationPositions(RandomPro& random, Cells& candidates) const {
    std::vector<Vec3> positions(candidates.size() / CELLS_PER_DECORATION);
    for (Vec3& position : positions) {
        const auto drawn = candidates.begin() + random.Range(0, int(candidates.size()));
        position = GetWorldPosFromGridPos(*drawn);
        candidates.erase(drawn);
    }
    return positions;
}

} // namespace Vorn::Zoomjam
