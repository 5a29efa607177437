/*
 * Plays boards written as CSV and checks what surrounds the cars: the camera's fit, the roads and
 * kerbs, the theme with its decorations, and the billboard. Where a test needs a board of its own,
 * PlayBoard puts the text in the place of a level file and then plays that level. The static
 * helpers read whichever level is in play when they are called, so anything to be compared across
 * boards is copied out before the next one loads. The last test needs no running game and calls
 * the search for the billboard's place directly.
 */
#include "core/config/GameConfig.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/model/Mesh.h"
#include "journeys/LevelJourney.h"
#include "services/ads/placements/AdvertyController.h"
#include "zoomjam/board/ZoomjamLevel.h"
#include "zoomjam/scenery/BillboardSpot.h"
#include "zoomjam/scenery/RoadCorner.h"
#include "zoomjam/scenery/RoadTile.h"
#include "zoomjam/scenery/ThemeConfig.h"
#include "zoomjam/vehicle/Car.h"

using namespace Vorn;
using namespace Vorn::Zoomjam;

namespace {

/// A ring road round the edge of the board, with a car in two opposite corners.
std::string RingRoad(int width, int height) {
    std::string csv;
    for (int row = 0; row < height; ++row)
        for (int x = 0; x < width; ++x) {
            // RingRoad(3, 3) gives the rows "C-L-S-X,H,X", "V,0,V" and "X,H,C-R-S-X", then "---".
            // The car prefix is added before the cell's own code, so each car stands on a corner
            // crossing.
            const bool isSide = x == 0 || x == width - 1, isEnd = row == 0 || row == height - 1;
            csv += x == 0 && row == 0 ? "C-L-S-" : x == width - 1 && row == height - 1 ? "C-R-S-" : "";
            csv += isSide ? (isEnd ? "X" : "V") : (isEnd ? "H" : "0");
            csv += x + 1 < width ? ',' : '\n';
        }
    return csv + "---";
}

class BoardScenery : public LevelJourney {
protected:
    // The file numbers start one lower than the level names, so L7.csv is what "Normal 8" loads.
    // The override has to be set before Play, which reads it.
    void PlayBoard(std::string csv) {
        platform.assetOverrides["resources/levels-csv/L7.csv"] = std::move(csv);
        Play("Normal 8");
    }

    void Resize(Vec2i size) {
        platform.display.width = size.x;
        platform.display.height = size.y;
        // The view follows the display as the game runs on, so time must pass before anything is
        // measured.
        Wait(0.1);
    }

    static RoadTile& Tile(std::string_view name) {
        return *GetZoomjamLevel().LevelObject().Find(name)->Get<RoadTile>();
    }
    static Camera& Eye() { return ZoomjamLevel::MainCamera(); }

    /// The part of the screen that the vehicles take, from their wheels to their roofs.
    static Rect VehiclesOnScreen() {
        // Starts inside out, so that the first projected point sets both corners. With no cars in
        // the level it would stay that way.
        Vec2 low(INFINITY), high(-INFINITY);
        for (const Car* car : GetZoomjamLevel().listCar)
            for (Vec3 center : GetZoomjamLevel().GetWorldPositions(car->listGridOverlap))
                for (int corner = 0; corner < 8; ++corner) {
                    // The three bits of the corner number choose the sides of a box round the
                    // cell: corner 5 is binary 101, which gives x +0.4, y -0.4 and z -0.8. Heights
                    // are negative because up from the board is towards negative z.
                    const Vec3 offset(corner & 1 ? 0.4f : -0.4f, corner & 2 ? 0.4f : -0.4f, corner & 4 ? -0.8f : 0);
                    low = glm::min(low, Vec2(Eye().WorldToScreenPoint(center + offset)));
                    high = glm::max(high, Vec2(Eye().WorldToScreenPoint(center + offset)));
                }
        return Rect::FromCorners(low, high);
    }

    static void ExpectVehiclesInGameView() {
        const Rect view = UI().GetScreenInGame()->gameView->ScreenRect();
        // Both rectangles lie along the screen's axes, so two opposite corners inside the view
        // mean that the whole is inside.
        EXPECT_TRUE(view.Contains(VehiclesOnScreen().Min()) && view.Contains(VehiclesOnScreen().Max()));
    }

    /// Each tile of the board in play with the pieces that it shows, and the merged meshes that draw them.
    static std::vector<std::string> RoadsInPlay() {
        std::vector<std::string> roads;
        // Adds one digit for each node, parents before children, to the last entry of the list, so
        // that entry must be pushed first. A lambda cannot name itself, hence the self argument.
        // IsActiveSelf records each node's own switch, even below a parent that is off.
        const auto shown = [&](const Node& node, const auto& self) -> void {
            roads.back() += node.IsActiveSelf() ? '1' : '0';
            for (const Node* child : node.Children())
                self(*child, self);
        };
        for (const char* parent : {"Roads", "EmptyTiles"})
            for (const Node* child : GetZoomjamLevel().LevelObject().Find(parent)->Children()) {
                const Vec3 at = child->Position();
                roads.push_back(fmt::format("{} {} {} {} ", child->Name(), at.x, at.y, at.z));
                shown(*child, shown);
                if (const MeshRenderer* merged = child->Get<MeshRenderer>(); merged && merged->mesh) {
                    const auto& vertices = merged->mesh->vertices;
                    // Hashing the raw vertices shows a change in any position or other attribute
                    // without keeping the mesh. Such hashes are only comparable within one run of
                    // the program, which is all that the tests need.
                    const std::string_view bytes(reinterpret_cast<const char*>(vertices.data()),
                                                 vertices.size() * sizeof(vertices[0]));
                    roads.back() +=
                        fmt::format(" {} vertices {:x}", vertices.size(), std::hash<std::string_view>()(bytes));
                }
            }
        return roads;
    }

    static std::vector<std::pair<std::string, Vec3>> Decorations() {
        std::vector<std::pair<std::string, Vec3>> decorations;
        // Other children of the node are passed over; a decoration is known by the "themes/" at
        // the start of its name.
        for (const Node* node : GetZoomjamLevel().LevelObject().Find("Decorations")->Children())
            if (node->Name().starts_with("themes/"))
                decorations.emplace_back(node->Name(), node->Position());
        return decorations;
    }
};

TEST_F(BoardScenery, EveryBoardFillsTheGameViewAndItsRoadsEndOutOfSight) {
    StartWith();
    for (Vec2i screen : {Vec2i(450, 1050), Vec2i(540, 960), Vec2i(720, 960)}) {
        Resize(screen);
        for (Cell size : {Cell(3, 3), Cell(3, 17), Cell(7, 3), Cell(9, 4), Cell(11, 3), Cell(11, 7), Cell(11, 9),
                          Cell(7, 11), Cell(11, 17)}) {
            SCOPED_TRACE(fmt::format("{} x {} cells on {} x {}", size.x, size.y, screen.x, screen.y));
            PlayBoard(RingRoad(size.x, size.y));
            ExpectVehiclesInGameView();
            const Vec2 filled = VehiclesOnScreen().Size() / UI().GetScreenInGame()->gameView->ScreenRect().Size();
            // The board keeps its proportions, so only the tighter direction can come near to
            // filling the view, and the larger of the two shares is the one to test. The 3 x 3
            // board is held to a lower share.
            EXPECT_GT(std::max(filled.x, filled.y), size == Cell(3, 3) ? 0.4f : 0.8f);

            const RoadMap& roads = GetZoomjamLevel().Plan().roads;
            for (const RoadCell& tile : roads.Tiles()) {
                // Each component is 0 one step inside either bound, 1 on the bound and negative
                // further in. With bounds of -11 and 15, x = -10 and x = 14 both give 0, while x =
                // 0 gives -10. The check below thus looks at the extension tiles one step inside
                // the outer edge, where a visible tile would show the road's end.
                const Cell beyond =
                    glm::max(roads.ExtendMin() + 1 - tile.gridPos, tile.gridPos + 1 - roads.ExtendMax());
                if (tile.isExtension && (beyond.x == 0 || beyond.y == 0)) {
                    EXPECT_FALSE(GetZoomjamLevel().IsGridPosVisible(tile.gridPos))
                        << tile.gridPos.x << ' ' << tile.gridPos.y;
                }
            }
        }
    }
}

TEST_F(BoardScenery, TheViewFollowsAResizeAndComesBackFromAZoom) {
    StartWith();
    PlayBoard(RingRoad(3, 11));
    EXPECT_FLOAT_EQ(Eye().sensorSize.y, 92.25f) << "by the height of a tall board";
    PlayBoard(RingRoad(11, 9));
    EXPECT_NEAR(Eye().sensorSize.y, 116.67f, 0.01f) << "by the width of a wide one";
    Resize({450, 1050});
    ExpectVehiclesInGameView();

    const Rect fitted = VehiclesOnScreen();
    const Car& car = *GetZoomjamLevel().listCar[0];
    GetZoomjam().ZoomIn(car);
    Wait(0.3);
    // In viewport coordinates the middle of the screen is (0.5, 0.5), so the zoom has to bring the
    // car close to the centre as well as enlarge it.
    EXPECT_LT(glm::distance(Vec2(Eye().WorldToViewportPoint(car.GetNode().Position())), Vec2(0.5f)), 0.1f);
    EXPECT_GT(VehiclesOnScreen().width, fitted.width * 1.9f);
    GetZoomjam().UndoZoom();
    // There is no wait here: undoing the zoom must restore the exact view at once, not ease back
    // to it.
    EXPECT_EQ(VehiclesOnScreen(), fitted);

    // A board that loads during a zoom must start with its own fitted view and not inherit the
    // enlarged one.
    GetZoomjam().ZoomIn(car);
    PlayBoard(RingRoad(11, 9));
    ExpectVehiclesInGameView();
}

TEST_F(BoardScenery, LinesPartLanesAndKerbsRoundEveryBlock) {
    StartWith();
    // The first row of the text is the top of the board and tile names count y from the bottom, so
    // column 0 of the five rows is RoadTile_0_4 down to RoadTile_0_0. The crosswalk row is
    // therefore y = 3 and the upper crossing y = 2.
    PlayBoard("C-U-S-V,V,0,V\n"
              "CW-V,CW-V,0,V\n"
              "X,X,H,X\n"
              "V,V,0,V\n"
              "X,X,H,X\n---");
    EXPECT_TRUE(Tile("RoadTile_0_4").lineRight->IsActiveSelf());
    EXPECT_FALSE(Tile("RoadTile_0_4").lineLeft->IsActiveSelf()) << "beside the verge";
    EXPECT_FALSE(Tile("RoadTile_0_4").lineUp->IsActiveSelf()) << "across the lane";
    EXPECT_FALSE(Tile("RoadTile_0_2").lineRight->IsActiveSelf()) << "on a crossing";
    EXPECT_FALSE(Tile("RoadTile_0_3").lineRight->IsActiveSelf()) << "through a crosswalk";
    EXPECT_TRUE(Tile("RoadTile_0_3").crossWalkV->IsActiveSelf());

    // This empty cell has road on all four sides, so each of its corners must join two kerbs.
    const RoadTile& island = Tile("EmptyTile_2_1");
    for (const RoadCorner* corner :
         {island.firstQuarter, island.secondQuarter, island.thirdQuarter, island.fourthQuarter})
        EXPECT_TRUE(corner->linkBorder->IsActiveInHierarchy() && !corner->disableBorders[0]->IsActiveSelf());
    // The lower cell of a block two cells high, with another empty cell above it and road on the
    // other sides. Its bottom corners turn, but its side kerbs have to run on upwards.
    const RoadTile& tip = Tile("EmptyTile_2_3");
    EXPECT_FALSE(tip.borderDown->IsActiveSelf());
    EXPECT_TRUE(tip.secondQuarter->linkBorder->IsActiveInHierarchy());
    EXPECT_TRUE(tip.thirdQuarter->disableBorders[0]->IsActiveInHierarchy()) << "the kerb goes on up the left side";
}

TEST_F(BoardScenery, ABoardThatFollowsAnotherHasTheRoadsOfAFirstOne) {
    const std::string crossings = "C-U-S-V,V,0,V\nCW-V,CW-V,0,V\nX,X,H,X\nV,V,0,V\nX,X,H,X\n---";
    StartWith();
    Play("ChallengeCrazy 71");
    // The same board is played under another theme's leftovers and then again, so both a change of
    // board and a replay lie behind the roads that are compared.
    PlayBoard(crossings);
    // Left unpainted, the pieces must not keep the last board's theme.
    GetGame().sagaMapVersion = 1;
    PlayBoard(crossings);
    // Taken as text now, because StartWith below begins a new game and the nodes of this one
    // cannot be read afterwards.
    const std::vector<std::string> followed = RoadsInPlay();

    StartWith({"sagaMapVersion 1"});
    PlayBoard(crossings);
    EXPECT_EQ(followed, RoadsInPlay());
}

TEST_F(BoardScenery, ASmallBoardAfterALargeOneKeepsNothingOfIt) {
    StartWith();
    PlayBoard(RingRoad(3, 5));
    // Counted after a first small board, so that objects which the game makes once and keeps are
    // already in the number. What the large board adds must then be gone when the small one
    // returns.
    const int objects = Object::LiveCount();
    PlayBoard(RingRoad(11, 17));
    PlayBoard(RingRoad(3, 5));
    EXPECT_EQ(Object::LiveCount(), objects);
}

TEST_F(BoardScenery, ALevelHasItsThemeAndAlwaysTheSameDecorations) {
    StartWith();
    const std::pair<const char*, ThemeType> cases[] = {{"Normal 51", ThemeType::Default},
                                                       {"Normal 61", ThemeType::Desert},
                                                       {"Normal 50", ThemeType::Beach},
                                                       {"ChallengeHard 6", ThemeType::Default},
                                                       {"ChallengeCrazy 4", ThemeType::Ice}};
    for (const auto& [level, type] : cases) {
        SCOPED_TRACE(level);
        Play(level);
        const ThemeData& theme = *Config().themeConfig->GetThemeData(type);
        EXPECT_EQ(Eye().background, theme.backgroundMaterial.color);
        EXPECT_EQ(GetZoomjamLevel().m_SeaSprite->IsActiveSelf(), type == ThemeType::Beach);

        // The list holds names and exact positions in order, so playing the level again must
        // repeat every choice and every placement, not just the same kinds of decoration.
        const auto first = Decorations();
        EXPECT_GT(first.size(), 5u);
        // The theme's limit applies to each kind by itself; a kind that was not placed counts 0
        // and passes.
        for (const DecorationData& data : theme.decorations)
            EXPECT_LE(std::ranges::count(first, data.decoration.Name(), [](auto& entry) { return entry.first; }),
                      data.maxSpawn);
        Play(level);
        EXPECT_EQ(Decorations(), first);
    }
}

TEST_F(BoardScenery, TheBillboardTakesAFreeBlockFromTheFourthLevelOn) {
    StartWith({"isHaveAdverty true"});
    const Node& billboard = Node::Root().GetInChildren<AdvertyBillboard>(true)->GetNode();
    PlayBoard(RingRoad(8, 9));
    ASSERT_TRUE(billboard.IsActiveSelf());
    // Fails only when a decoration is near in both directions, less than 2 across and less than
    // 1.5 up or down. One that is 1 across but 1.6 up is clear of the billboard.
    for (const auto& [name, position] : Decorations())
        EXPECT_FALSE(glm::all(glm::lessThan(Vec2(glm::abs(position - billboard.Position())), Vec2(2, 1.5f)))) << name;

    // The same board goes in as the third level, so the level's number, and not a lack of room, is
    // what must keep the billboard hidden.
    platform.assetOverrides["resources/levels-csv/L2.csv"] = RingRoad(8, 9);
    Play("Normal 3");
    EXPECT_FALSE(billboard.IsActiveSelf());
}

TEST(BillboardSpot, IsTheFreeBlockNearestToTheWantedCentre) {
    const Cell low{-11, -11}, high{15, 16};
    EXPECT_EQ(FindBestGridPositions(low, high, [](Cell) { return true; }).front(), Cell(2, 6));
    // Cell (2, 6) itself still passes this condition, yet the answer moves to (4, 6): the search
    // also asks about the cells beside the one it returns.
    EXPECT_EQ(FindBestGridPositions(low, high, [](Cell cell) { return cell.x != 3; }).front(), Cell(4, 6));
    // Free cells alone are not enough. When they all lie too far from the wanted centre, the
    // result is empty, so callers must check before taking the front.
    EXPECT_TRUE(FindBestGridPositions(low, high, [](Cell cell) { return cell.y < -2; }).empty()) << "too far down";
    EXPECT_TRUE(FindBestGridPositions({0, 0}, {-1, -1}, [](Cell) { return true; }).empty());
}

} // namespace
