/*
 * Dresses a finished board with railways, a billboard block, a theme, decorations and ground
 * details. CreateLevelEnvironment sets the order: the cells to be kept free are collected in
 * m_ExcludeEnvironmentTiles first, the billboard adds its own, and IsFreeForScenery then holds the
 * decorations and details to what is left. One generator, chosen by game mode and level, serves
 * both the decorations and the details. Each decoration is tried in a few positions and stays only
 * where it neither hides a road nor reaches out of the game view.
 */
#include "core/config/DailyChallengeConfig.h"
#include "core/config/GameConfig.h"
#include "core/random/RandomPro.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/model/Mesh.h"
#include "ui/UIGroup.h"
#include "ui/level/ScreenInGame.h"
#include "zoomjam/board/ZoomjamLevel.h"
#include "zoomjam/grid/GridGeometry.h"
#include "zoomjam/objects/Train.h"
#include "zoomjam/scenery/BillboardSpot.h"
#include "zoomjam/scenery/ConvexOutline.h"
#include "zoomjam/scenery/GroundDetails.h"
#include "zoomjam/scenery/ThemeConfig.h"

#include <numeric>

namespace Vorn::Zoomjam {
namespace {

constexpr int LAST_LEVEL_WITHOUT_BILLBOARD = 3;
constexpr int CELLS_PER_DECORATION = 5;
/// The moves, in cells, that a decoration may make to keep off the roads, in the order in which they are tried. The
/// camera looks up the board, so what is tall leans over the road beyond it and is moved towards the camera first.
constexpr Vec2 SETTLING_MOVES[] = {{0, 0},     {0, -0.1f}, {0, 0.1f},  {-0.1f, 0}, {0.1f, 0},
                                   {0, -0.2f}, {0, 0.2f},  {-0.2f, 0}, {0.2f, 0}};

// The level is the seed, so a level gets the same draws each time it is built. An additional draw
// anywhere shifts everything drawn after it. A mode without a generator gets no decorations or
// ground details.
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

    // The excluded cells must be known before the billboard looks for room, and the billboard must
    // have claimed its block before the theme fills the remaining cells.
    CalculateExcludeEnvironmentTile();
    CreateAdvertyBillboard();
    if (GetGame().sagaMapVersion >= 2)
        CreateLevelTheme();
    // The roads are merged last, after the theme has given their separate pieces its materials.
    for (Node* parent : m_RoadParents)
        CombineStaticMeshes(*parent);
}

// A pedestrian blocks the whole line that it walks, a barrier only its two end cells. A cell may
// be listed twice without harm, because the list is only asked whether it contains a cell.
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
        // Each cell adds its share of the average: two cells at x = 1 and x = 2 give 0.5 + 1 =
        // 1.5. An empty block skips the loop, so nothing is divided by zero.
        center += Vec2(GetWorldPosFromGridPos(cell)) / float(block.size());
    }
    // Raised even when no block was found, with p0 false and the position left at the origin.
    EventController::RaiseEvent(EventList::GamePlay::ADVERTY_NEW_GAME, {.p0 = !block.empty(), .p1 = Vec3(center, 0)});
}

// Normal levels count from 1, so level 12 is passed as 11 and gets theme 1. A rescue goes by the
// same main level, though its random draws go by levelRescue. The challenge levels are passed as
// they are, because GetThemeDataChallenge subtracts the 1 itself. A daily challenge without a
// theme of its own falls through to the first theme.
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
    // The ground, the roads and the sea are set by now, so a mode without a generator still shows
    // its theme.
    if (!random)
        return;
    Node& decorations = LevelObject().AddChild("Decorations");
    theme.ClearData();
    // CalculateDecorationPositions takes the cells that it fills out of this list, and the ground
    // details are strewn over the rest.
    Cells unused = GetSceneryCells();
    CalculateDecorationPositions(theme, *random, decorations, unused);
    CombineStaticMeshes(decorations);

    std::vector<Vec3> bareGround = GetWorldPositions(unused);
    // On a beach the details also keep one unit short of the shore, so that none lies in the sea.
    if (m_SeaSprite->IsActiveSelf())
        std::erase_if(bareGround, [&](Vec3 place) { return place.y > shore - 1; });
    StrewGroundDetails(LevelObject().AddChild("GroundDetails"), theme, bareGround, *random);
}

// Cells are drawn by their index in this list, so another loop order would change the scenery of
// every level.
Cells ZoomjamLevel::GetSceneryCells() const {
    Cells cells;
    for (int x = m_Plan.roads.ExtendMin().x; x <= m_Plan.roads.ExtendMax().x; ++x)
        for (int y = m_Plan.roads.ExtendMin().y; y <= m_Plan.roads.ExtendMax().y; ++y)
            if (IsFreeForScenery({x, y}))
                cells.emplace_back(x, y);
    return cells;
}

void ZoomjamLevel::CalculateDecorationPositions(ThemeData& theme, RandomPro& random, Node& parent, Cells& cells) const {
    const auto settle = [this](Node& decoration) { return SettleDecoration(decoration); };
    // A decoration in a cell whose centre lies under a band of the HUD would reach into the band.
    const Rect view = UI().GetScreenInGame()->gameView->ScreenRect();
    // Two lists are kept apart: a cell leaves candidates once it has been tried or lies outside
    // the game view, but leaves cells only when a decoration stands in it. A cell where nothing
    // fitted can so still get ground details.
    Cells candidates = cells;
    std::erase_if(candidates, [&](Cell cell) {
        const float seen = MainCamera().WorldToScreenPoint(GetWorldPosFromGridPos(cell)).y;
        return seen < view.y || seen > view.y + view.height;
    });
    // One decoration is wanted for every five free cells, rounded down: 23 cells ask for 4. Each
    // pass removes a candidate, so the loop ends even if fewer find a place.
    for (size_t wanted = cells.size() / CELLS_PER_DECORATION; wanted > 0 && !candidates.empty();) {
        const auto drawn = candidates.begin() + random.Range(0, int(candidates.size()));
        if (theme.InstantiateDecoration(random, parent, GetWorldPosFromGridPos(*drawn), settle)) {
            std::erase(cells, *drawn);
            --wanted;
        }
        candidates.erase(drawn);
    }
}

// Collects the vertices in world space once and shifts them for each move, which spares posing the
// node for every try. Each move starts from the original position, so they do not add up. On
// failure the decoration has not been moved, and InstantiateDecoration destroys it.
bool ZoomjamLevel::SettleDecoration(Node& decoration) const {
    std::vector<Vec3> points;
    for (const MeshRenderer* renderer : decoration.GetAllInChildren<MeshRenderer>(true))
        if (renderer->mesh)
            for (const MeshVertex& vertex : renderer->mesh->vertices)
                points.push_back(renderer->GetNode().WorldMatrix() * Vec4(vertex.position, 1));
    // Each corner is repeated for every face that meets there.
    std::ranges::sort(points, [](Vec3 a, Vec3 b) { return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z); });
    points.erase(std::unique(points.begin(), points.end()), points.end());
    const Vec3 start = decoration.Position();
    std::vector<Vec3> moved(points.size());
    for (Vec2 move : SETTLING_MOVES) {
        // The difference of two world points leaves out where the board stands but keeps its scale
        // and rotation, so a move is measured in cells.
        const Vec3 step = LevelObject().ToWorld(Vec3(move, 0)) - LevelObject().Position();
        std::ranges::transform(points, moved.begin(), [step](Vec3 point) { return point + step; });
        if (IsClearForScenery(moved)) {
            decoration.SetPosition(start + step);
            return true;
        }
    }
    return false;
}

bool ZoomjamLevel::IsClearForScenery(std::span<const Vec3> points) const {
    // What a model hides from the camera is the ground that it shades from a light where the camera stands, with the
    // ground beneath it: so it hides nothing that stands on a road unless it shades some of the road.
    const Vec3 eye = MainCamera().GetNode().Position();
    const float ground = LevelObject().Position().z;
    std::vector<Vec2> shade;
    for (Vec3 point : points) {
        // Each point counts with the ground straight beneath it and, if it stands between camera
        // and ground, with the spot that it hides. With the eye at z = -10, the ground at 0 and a
        // point at z = -1, the factor is 10 / 9, so a point 0.9 to the right of the eye hides
        // ground 1.0 to the right. The second test also keeps the divisor above zero.
        shade.emplace_back(point);
        if (point.z < ground && eye.z < point.z)
            shade.emplace_back(eye + (point - eye) * ((ground - eye.z) / (point.z - eye.z)));
    }
    const std::vector<Vec2> outline = ConvexHull(std::move(shade));

    // The bands above and below the game view hold the HUD, which would cut a decoration there.
    const Camera& camera = MainCamera();
    const Rect view = UI().GetScreenInGame()->gameView->ScreenRect();
    for (Vec2 corner : outline) {
        const float seen = camera.WorldToScreenPoint({corner, ground}).y;
        if (seen < view.y || seen > view.y + view.height)
            return false;
    }

    // The outline's box in board space narrows the search to a few cells. On a board 7 wide, half
    // is 3.5, so local x from -0.6 to 0.6 covers cells floor(2.9) = 2 to floor(4.1) = 4.
    Vec2 low(INFINITY), high(-INFINITY);
    for (Vec2 corner : outline) {
        low = glm::min(low, Vec2(LevelObject().ToLocal({corner, ground})));
        high = glm::max(high, Vec2(LevelObject().ToLocal({corner, ground})));
    }
    const Vec2 half = Vec2(m_Plan.roads.BoardSize()) / 2.0f;
    const Cell first(glm::floor(low + half)), last(glm::floor(high + half));
    for (int x = first.x; x <= last.x; ++x)
        for (int y = first.y; y <= last.y; ++y) {
            if (!IsRoad({x, y}))
                continue;
            // The outline is in world space, so the cell's four corners are taken there too before
            // the two are compared.
            std::vector<Vec2> cell;
            for (Vec2 corner : {Vec2(-0.5f, -0.5f), Vec2(0.5f, -0.5f), Vec2(0.5f, 0.5f), Vec2(-0.5f, 0.5f)})
                cell.emplace_back(LevelObject().ToWorld(CalculatePosition({x, y}) + Vec3(corner, 0)));
            // The box may take in cells that the outline itself misses, so the shapes decide.
            // Merely touching a road cell is allowed.
            if (Penetration(outline, cell) > 0)
                return false;
        }
    return true;
}

} // namespace Vorn::Zoomjam
