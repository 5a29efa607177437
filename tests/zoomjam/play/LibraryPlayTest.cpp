/*
 * Opens shipped level files in the running game, once for each load listed for a file, and checks
 * the board that comes up: that taps win it, that its vehicles are in view, that scenery stays off
 * its roads and that the helper buttons leave its ways out in sight. The checks pass through
 * ForEachLoad, where Open sets flags and profile, lets the game pick the level and rejects the
 * load if another file or other rules come up. Fixtures differ in which files they take and on
 * which screen shape. The last fixture works the other way round, starting levels on offer under
 * each A/B variant and looking them up in the list.
 */
#include "core/config/GameConfig.h"
#include "core/random/RandomPro.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectTransform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/model/Mesh.h"
#include "engine/scene/Time.h"
#include "levels/library/LevelFile.h"
#include "services/ServicesConfig.h"
#include "services/ServicesController.h"
#include "services/abtest/ABTestController.h"
#include "ui/UIGroup.h"
#include "ui/level/ScreenInGame.h"
#include "zoomjam/choice/ZoomjamGroupConfig.h"
#include "zoomjam/play/RoadPlay.h"
#include "zoomjam/scenery/ConvexOutline.h"
#include "zoomjam/vehicle/CarInfo.h"
#include "zoomjam/vehicle/CarSkin.h"

#include <fmt/format.h>

// Every shipped level file, in the real game, under each set of mechanics that can load it.

namespace Vorn::Levels {
namespace {

// Used twice and must agree: the Library constructor writes it into the remote config, and
// PrepareSaga returns it as the level to start for a file of the REMOTE folder.
constexpr int STUCK_POINT = 700;
// The level at which PrepareSaga pretends that the run of replacement levels began. The offsets of
// that run are added to it.
constexpr int HARD_RUN_START = 100;

struct Shape {
    int width;
    int height;
};

// The tests count on three entries: the suites run over ranges of 3 or 3 * VIEW_SHARES and divide
// their parameter by 3. A new shape needs those numbers changed too, or it is left out or paired
// with the wrong share.
constexpr Shape SHAPES[] = {{540, 1260}, {540, 960}, {720, 960}};

/// Every `step`th file from the `first`.
std::vector<LevelFile> Share(int first, int step) {
    const std::vector<LevelFile> all = ListLevelFiles();
    std::vector<LevelFile> files;
    // With a step of 4, share 1 takes files 1, 5, 9 and so on, so the shares 0 to step - 1
    // together take each file exactly once. A first index past the end gives an empty share.
    for (size_t i = first; i < all.size(); i += step)
        files.push_back(all[i]);
    return files;
}

/// The last file of each folder, which is one of its hardest.
std::vector<LevelFile> Sample() {
    // A later file of the same folder replaces the earlier one, so the order of the listing
    // decides which file stays.
    std::map<std::string_view, LevelFile> last;
    for (const LevelFile& file : ListLevelFiles())
        last[file.folder] = file;
    std::vector<LevelFile> files;
    for (const auto& [folder, file] : last)
        files.push_back(file);
    return files;
}

class Library : public RoadPlay {
protected:
    // The config has to be on disk before the game starts. That holds because the constructor runs
    // before the test body, and the game is started from there by StartPlain. The doubled braces
    // are fmt's escape for single ones, so the file holds the number as a JSON string.
    explicit Library(Shape shape = SHAPES[1]) : RoadPlay({.width = shape.width, .height = shape.height}) {
        Files::Write(platform.dataFolder / "remote-config.json",
                     fmt::format(R"({{"Hard_Level_Position": "{}"}})", STUCK_POINT));
    }

    void WinEach(const std::vector<LevelFile>& files) {
        ForEachLoad(files, [this](const LevelLoad& load) {
            const double start = Time::Now();
            Playtest::Solve(driver);
            // Compares the moves counted by the rules with the cars that got out, so a solution
            // that spends a move without bringing a car out fails even if it wins.
            EXPECT_EQ(Rules().GetMovedCount(), CarsController::GetCountCarOut());
            // A countdown of zero means that the load sets no time limit, so there is nothing to
            // compare. Otherwise the solution has to take less game time than the limit.
            if (load.timeCountdown > 0) {
                EXPECT_LT(Time::Now() - start, load.timeCountdown);
            }
        });
    }

    void LookAtEach(const std::vector<LevelFile>& files) {
        ForEachLoad(files, [](const LevelLoad&) {
            const Rect view = UI().GetScreenInGame()->gameView->ScreenRect();
            const std::vector<const Graphic*> hud = FindHud();
            // An empty HUD would let the overlap checks below pass without testing a thing. ASSERT
            // returns from this lambda alone, so the walk goes on with the next load.
            ASSERT_THAT(hud, testing::Not(testing::IsEmpty()));
            for (Car* car : Level().listCar) {
                SCOPED_TRACE(car->GetNode().Name());
                const Rect seen = ScreenRectOf(*car);
                // Two opposite corners are enough, because both rectangles are parallel to the
                // axes.
                EXPECT_TRUE(view.Contains(seen.Min()) && view.Contains(seen.Max()));
                for (const Graphic* graphic : hud)
                    EXPECT_FALSE(seen.Overlaps(graphic->GetRectTransform().ScreenRect())) << graphic->GetNode().Path();
                EXPECT_TRUE(Car::IsBeyondView(EndOfRoad(*car))) << "its road ends in sight";
            }
        });
    }

    /// No model of the scenery hides a road, and no decoration stands under the HUD.
    void LookAtSceneryOfEach(const std::vector<LevelFile>& files) {
        // Summed over the loads and checked after the walk, since a board without decorations
        // would pass the checks inside it unseen.
        size_t decorations = 0;
        ForEachLoad(files, [&decorations](const LevelLoad&) {
            // An outline takes in the ground beneath the model, so a model that hides a vehicle, an arrow or anything
            // else that stands on a road hides some of the road too.
            const Rect screen = UI().GetScreenInGame()->GetNode().Get<RectTransform>()->ScreenRect();
            std::vector<std::vector<Vec2>> roads, hud;
            // A cell is one world unit wide, so its corners lie half a unit from its centre. They
            // are projected one by one and kept as a polygon, because a square on the ground need
            // not be a rectangle on the screen.
            for (const RoadCell& road : Level().Plan().roads.Tiles()) {
                const Vec3 center = Level().GetWorldPosFromGridPos(road.gridPos);
                std::vector<Vec2> quad;
                for (Vec2 corner : {Vec2(-0.5f, -0.5f), Vec2(0.5f, -0.5f), Vec2(0.5f, 0.5f), Vec2(-0.5f, 0.5f)})
                    quad.emplace_back(Level().MainCamera().WorldToScreenPoint(center + Vec3(corner, 0)));
                // Road cells outside the screen are dropped, as nothing can hide them from the
                // player.
                if (BoundsOf(quad).Overlaps(screen))
                    roads.push_back(std::move(quad));
            }
            for (const Graphic* graphic : FindHud())
                hud.push_back(CornersOf(graphic->GetRectTransform().ScreenRect()));

            for (const Node* decoration : ModelsIn("Decorations")) {
                ExpectApart(*decoration, roads, "a road");
                ExpectApart(*decoration, hud, "the HUD");
                ++decorations;
            }
            // The ground's details may lie under the HUD, as the ground does.
            for (const Node* detail : ModelsIn("GroundDetails"))
                ExpectApart(*detail, roads, "a road");
        });
        EXPECT_GT(decorations, 5 * files.size()) << "too few decorations to look at";
    }

    /// No helper button stands over a road on which vehicles drive out of the view: nowhere, on a board whose ways out
    /// leave room for the buttons between them, and on the board itself elsewhere, so that a vehicle is seen to reach
    /// its edge. Returns the share of the boards that leave room.
    double LookAtExitsOfEach(const std::vector<LevelFile>& files) {
        int roomy = 0, boards = 0;
        ForEachLoad(files, [&](const LevelLoad&) {
            ++boards;
            const Rect view = UI().GetScreenInGame()->gameView->ScreenRect();
            std::vector<const Graphic*> helpers;
            std::set<const Node*> buttons;
            for (const Graphic* graphic : FindHud())
                if (graphic->GetRectTransform().ScreenRect().Center().y < view.y) {
                    // Whatever has its centre below the game view counts as part of a helper.
                    // Several graphics can belong to one button, so the climb to the child of a
                    // "row" node, kept in a set, counts that button once.
                    helpers.push_back(graphic);
                    for (const Node* node = &graphic->GetNode(); node->Parent(); node = node->Parent())
                        if (node->Parent()->Name() == "row")
                            buttons.insert(node);
                }
            ASSERT_THAT(buttons, testing::Not(testing::IsEmpty()));
            // Grows to the rectangle around all helper graphics. Taking the front is sound because
            // buttons are only found through a helper, and the assertion above has made sure that
            // there is a button.
            Rect band = helpers.front()->GetRectTransform().ScreenRect();
            for (const Graphic* graphic : helpers) {
                const Rect rect = graphic->GetRectTransform().ScreenRect();
                band = Rect::FromCorners(glm::min(band.Min(), rect.Min()), glm::max(band.Max(), rect.Max()));
            }
            const Rect screen = UI().GetScreenInGame()->GetNode().Get<RectTransform>()->ScreenRect();
            const Cell boardSize = Level().Plan().roads.BoardSize();
            std::vector<Rect> ways, onBoard;
            for (const RoadExit& exit : Level().Plan().roads.Exits())
                for (int i = 0; i < exit.length; ++i) {
                    // An exit is a run of cells: with a length of 3 it covers from, from + step
                    // and from + 2 * step.
                    const Cell cell = exit.from + exit.step * i;
                    const Rect road = Level().ScreenRectOfCell(cell).Intersection(screen);
                    // Cells outside the screen to the side, or wholly above or below the band of
                    // the helpers, cannot be covered by a button and would only take away room in
                    // the count below.
                    if (road.width <= 0 || road.y >= band.Max().y || band.y >= road.Max().y)
                        continue;
                    ways.push_back(road);
                    if (IsInsideBoard(cell, boardSize))
                        onBoard.push_back(road);
                }
            // Decides which rule the board is held to: with room, the helpers must keep off each
            // way out in their band; without it, only off the cells that belong to the board.
            const bool hasRoom = HasRoomBetween(ways, screen, buttons.size());
            roomy += hasRoom;
            for (const Rect& road : hasRoom ? ways : onBoard)
                for (const Graphic* graphic : helpers) {
                    const Rect covered = road.Intersection(graphic->GetRectTransform().ScreenRect());
                    // An overlap of up to one pixel in width or height passes, which leaves slack
                    // for rounding where a button and a road touch.
                    EXPECT_FALSE(covered.width > 1 && covered.height > 1)
                        << graphic->GetNode().Path() << " covers a way out at " << road.Center().x
                        << (hasRoom ? "" : " on the board");
                }
        });
        // An empty share gives 0 instead of a division by zero.
        return boards ? static_cast<double>(roomy) / boards : 0;
    }

private:
    /// Whether the gaps between the ways out hold that many buttons of the least size, with room for their badges.
    static bool HasRoomBetween(std::vector<Rect> ways, const Rect& screen, size_t buttons) {
        // Screen pixels for one canvas unit, as the sizes below are given in canvas units. On a
        // canvas 1080 units wide shown 540 pixels wide it is 0.5, and a button of 120 units takes
        // 60 pixels.
        const float unit = screen.width / UI().GetScreenInGame()->GetNode().Get<RectTransform>()->Size().x;
        const float button = 120 * unit, gap = 16 * unit, badges = 64 * unit;
        // The sweep below goes from left to right, so it needs the ways in order of their left
        // edges. The list is taken by value, which leaves the caller's order alone.
        std::ranges::sort(ways, {}, &Rect::x);
        float from = screen.x;
        size_t room = 0;
        // n buttons need n * button + (n - 1) * gap + badges, and this is solved for n. At a unit
        // of 1, a gap 336 wide gives (336 - 64 + 16) / 136 = 2.1, so 2 buttons. A narrow gap gives
        // a negative number, which must be raised to 0 before the cast to an unsigned type.
        const auto gapTo = [&](float to) {
            room += static_cast<size_t>(std::max(0.0f, std::floor((to - from - badges + gap) / (button + gap))));
        };
        for (const Rect& way : ways) {
            if (way.x > from)
                gapTo(way.x);
            // Keeps the furthest right edge so far, since ways may overlap. After one from 100 to
            // 200, another from 150 to 180 leaves it at 200; stepping back to 180 would count
            // covered ground as free.
            from = std::max(from, way.Max().x);
        }
        gapTo(screen.Max().x);
        return room >= buttons;
    }

    static Rect BoundsOf(std::span<const Vec2> points) {
        // Starts inside out, so that the first point sets both corners.
        Vec2 low(INFINITY), high(-INFINITY);
        for (Vec2 point : points)
            low = glm::min(low, point), high = glm::max(high, point);
        return Rect::FromCorners(low, high);
    }

    // The corners go round the rectangle in order, as an outline needs; swapping two would make
    // the sides cross.
    static std::vector<Vec2> CornersOf(const Rect& rect) {
        return {rect.Min(), {rect.Max().x, rect.y}, rect.Max(), {rect.x, rect.Max().y}};
    }

    static std::vector<const Node*> ModelsIn(std::string_view group) {
        std::vector<const Node*> models;
        // A board without this group gives an empty list, which is no failure here. Only direct
        // children count as models, and the child named "CombinedMesh" is passed over.
        if (const Node* parent = Level().LevelObject().Find(group))
            for (const Node* child : parent->Children())
                if (child->Name() != "CombinedMesh")
                    models.push_back(child);
        return models;
    }

    static void ExpectApart(const Node& model, const std::vector<std::vector<Vec2>>& outlines, std::string_view what) {
        const std::vector<Vec2> seen = ScreenOutline(model);
        const Rect bounds = BoundsOf(seen);
        // The bounding boxes rule out most pairs cheaply before the exact depth is measured. A
        // depth of up to half a pixel counts as touching and passes.
        for (const std::vector<Vec2>& outline : outlines)
            if (bounds.Overlaps(BoundsOf(outline))) {
                const float depth = Penetration(seen, outline);
                EXPECT_LE(depth, 0.5f) << model.Name() << " at " << model.Position().x << ' ' << model.Position().y
                                       << " covers " << what;
            }
    }

    /// The outline of a model on the screen, with all that lies between it and the ground below it. Empty for a model
    /// that lies under the board.
    static std::vector<Vec2> ScreenOutline(const Node& model) {
        const float ground = Level().LevelObject().Position().z;
        std::vector<Vec2> points;
        for (const MeshRenderer* renderer : model.GetAllInChildren<MeshRenderer>(true))
            if (renderer->mesh)
                for (const MeshVertex& vertex : renderer->mesh->vertices) {
                    const Vec3 point = renderer->GetNode().WorldMatrix() * Vec4(vertex.position, 1);
                    // Greater z lies deeper, so this vertex is under the ground and adds nothing
                    // to what is seen.
                    if (point.z > ground)
                        continue;
                    // Each vertex goes in together with its foot, the point straight below it on
                    // the ground. The hull therefore also covers the ground that the model rises
                    // above. Being convex, it fills any hollow in the model's shape as well.
                    points.push_back(Vec2(Level().MainCamera().WorldToScreenPoint(point)));
                    points.push_back(Vec2(Level().MainCamera().WorldToScreenPoint({point.x, point.y, ground})));
                }
        return ConvexHull(std::move(points));
    }

    void ForEachLoad(const std::vector<LevelFile>& files, const std::function<void(const LevelLoad&)>& check) {
        for (const LevelFile& file : files) {
            int number = 0;
            for (const LevelLoad& load : ListLevelLoads(file, Resources::FindText(file.ResourcePath()).value())) {
                // The trace stays in force in the catch below, so a failure names the file and the
                // load, counted from 1.
                SCOPED_TRACE(fmt::format("{}, load {}", file.ResourcePath(), ++number));
                try {
                    Open(file, load);
                    check(load);
                } catch (const Playtest::Failure& failure) {
                    ADD_FAILURE() << failure.what();
                }
            }
        }
    }

    /// Sets the flags and the profile of a player who gets this file, and lets the game choose.
    void Open(const LevelFile& file, const LevelLoad& load) {
        // Clears the flags that the load before has set. It has to come first, or it would undo
        // the settings made below.
        StartPlain();
        Game& game = GetGame();
        game.isHaveOutOfMove = true;
        game.barrierVersion = load.rules.barrierVersion;
        int level = file.number;
        if (load.mode == GameMode::Normal)
            level = PrepareSaga(file, load.rules.elements);
        else if (load.mode == GameMode::DailyChallenge)
            level = PrepareDaily(file);
        else if (file.folder == Folder::HARD_V2 ||
                 load.rules.elements != ZoomjamElementSet{ZoomjamElement::Pedestrian, ZoomjamElement::Obstacle})
            game.challengeModeVersion = 2;
        Run(fmt::format("start {} {}", EnumName(load.mode), level));
        // The level is chosen by the game, not forced, so a wrong flag or number above would bring
        // up another board. Throwing here keeps the checks from judging that one under this file's
        // name.
        if (GetZoomjam().CurrentResource() != file.ResourcePath() || Level().Plan().rules != load.rules)
            throw Playtest::Failure("the game chose {} or other mechanics", GetZoomjam().CurrentResource());
    }

    // Returns the level number at which the game, with these flags and this profile, should arrive
    // at the file.
    static int PrepareSaga(const LevelFile& file, const ZoomjamElementSet& elements) {
        Game& game = GetGame();
        game.isHaveObstacle = elements.Contains(ZoomjamElement::Obstacle);
        game.isHaveBarrierMode = elements.Contains(ZoomjamElement::Barrier);
        game.isHaveBarrierV2Mode = elements.Contains(ZoomjamElement::BarrierV2);
        game.isHaveTimerV2 = file.folder == Folder::TRAIN;
        game.hasZigZagAndBlind = file.folder == Folder::NEW_MECHANIC;
        game.isHaveRemoteStuckPoint = file.folder == Folder::REMOTE;
        game.levelDifficultyVersion = file.folder == Folder::REPLACEMENT   ? 3
                                      : file.folder == Folder::HARDER_TWIN ? 2
                                                                           : 1;

        // Here the level does not depend on the file's number: it is the position from the remote
        // config, with the profile marked as not yet past it.
        if (file.folder == Folder::REMOTE) {
            PlayerData().isPassedStuckPoint = false;
            return STUCK_POINT;
        }
        if (file.folder == Folder::REPLACEMENT) {
            LevelDifficultyV3Data& run = PlayerData().levelDifficultyV3Data;
            // Assigning the whole struct drops what an earlier load left in the run. The offsets
            // are not named, so they take the struct's defaults, and they are read only after this
            // reset.
            run = {.isEnabled = true, .remoteConfigLevel = HARD_RUN_START, .currentLevelIndex = file.number};
            return HARD_RUN_START + run.listLevelOffset.at(file.number);
        }
        if (game.isHaveObstacle && file.folder == Folder::SAGA) {
            const std::vector<int>& bosses = GetZoomjamGroupConfig().ListLevelsObstacle();
            // The place in the list gives the level, from 25 upwards in steps of 5: the first
            // entry is level 25, the third 5 * (5 + 2) = 35.
            return 5 * static_cast<int>(5 + (std::ranges::find(bosses, file.number) - bosses.begin()));
        }
        // Obstacle and barrier files stand at every fifth level, so file 4 is level 20. Other
        // files are one behind their level: file 12 is level 13.
        return game.isHaveObstacle || game.isHaveBarrierMode ? 5 * file.number : file.number + 1;
    }

    static int PrepareDaily(const LevelFile& file) {
        // A reference into the player's data, so the assignments below, the loop's counter
        // included, set the day that the game will see.
        int& day = PlayerData().dailyChallengeCount;
        if (file.folder == Folder::DAILY) {
            // Three files make a day: file 5 falls on day 4 / 3 + 1 = 2, as level 4 % 3 + 1 = 2 of
            // that day.
            day = (file.number - 1) / 3 + 1;
            return (file.number - 1) % 3 + 1;
        }
        // Searches for a day whose random draw gives this file. The seed, the range and the order
        // of the two draws, number before folder, have to match the game's own, or the day found
        // brings up another file and Open rejects the load.
        for (day = 5; day < 100000; ++day) {
            RandomPro random(1 + day);
            if (random.RangeFromTo(1, 74) == file.number && random.BinaryChoice() == (file.folder == Folder::HARD))
                break;
        }
        return 1;
    }

    /// What the in-game screen draws, but for the veils that cover all of it.
    static std::vector<const Graphic*> FindHud() {
        const ScreenInGame& screen = *UI().GetScreenInGame();
        std::vector<const Graphic*> hud;
        // Graphics at least as tall as the game view are taken for veils; counting them would make
        // each vehicle seem covered.
        for (const Graphic* graphic : Global<CanvasSystem>().VisibleGraphics())
            if (graphic->GetNode().IsUnder(screen.GetNode()) &&
                graphic->GetRectTransform().ScreenRect().height < screen.gameView->ScreenRect().height)
                hud.push_back(graphic);
        return hud;
    }

    /// The far edge of the last cell of its path.
    static Vec3 EndOfRoad(const Car& car) {
        const std::vector<Vec3>& path = car.carInfo->movePath;
        // Needs a path of at least two points. With the last two at x = 2 and x = 3 the edge is at
        // 3.5, half a cell further in the direction of travel.
        return path.back() + Normalized(path.back() - path[path.size() - 2]) / 2.0f;
    }

    static Rect ScreenRectOf(Car& car) {
        const Bounds body = car.carSkin->GetBoxCollider().WorldBounds();
        Vec2 low(INFINITY), high(-INFINITY);
        // The three bits of the number pick the low or high side on each axis: 5, binary 101,
        // takes the high x, the low y and the high z. All eight corners are projected, since any
        // of them may be outermost on the screen.
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 point = glm::mix(body.min, body.max, glm::bvec3(corner & 1, corner & 2, corner & 4));
            const Vec2 seen = Level().MainCamera().WorldToScreenPoint(point);
            low = glm::min(low, seen);
            high = glm::max(high, seen);
        }
        return Rect::FromCorners(low, high);
    }
};

TEST_F(Library, ASampleIsWonByTaps) {
    WinEach(Sample());
}

/// The parameter takes the screen shapes in turn.
class LibraryOnEachShape : public Library, public testing::WithParamInterface<int> {
protected:
    // The remainder picks the shape, so parameter 7 gives shape 1. The suites with shares use the
    // quotient of the same parameter for the share.
    LibraryOnEachShape() : Library(SHAPES[GetParam() % std::size(SHAPES)]) {}
};

TEST_P(LibraryOnEachShape, ASampleIsInViewAndClearOfTheHud) {
    LookAtEach(Sample());
}

TEST_P(LibraryOnEachShape, TheSceneryOfASampleStandsOffTheRoadsAndClearOfTheHud) {
    LookAtSceneryOfEach(Sample());
}

TEST_P(LibraryOnEachShape, TheWaysOutOfTheFirstRoadLevelsStayInSightBesideTheHelpers) {
    const std::vector<LevelFile> firstRoads = {{Folder::SAGA, 1}, {Folder::SAGA, 2}};
    // A share of exactly 1 means that both files were held to the strict rule on each of their
    // loads.
    EXPECT_EQ(LookAtExitsOfEach(firstRoads), 1) << "each leaves room for the helpers";
}

// Saga levels 13, 25 and 45 each have a shape at which their roads leave no room for the helpers.
TEST_P(LibraryOnEachShape, TheWaysOutOfCrowdedBoardsAreSeenAsFarAsTheirEdge) {
    // The share returned is not used: the walk makes its checks itself, and these boards may lack
    // room.
    LookAtExitsOfEach({{Folder::SAGA, 12}, {Folder::SAGA, 24}, {Folder::SAGA, 44}});
}

INSTANTIATE_TEST_SUITE_P(Shapes, LibraryOnEachShape, testing::Range(0, 3));

// The rest is cut into shares, which ctest runs side by side.

constexpr int PLAY_SHARES = 32;
// Each share is run on three shapes, which makes 12 parameters. Parameter 7 is share 7 / 3 = 2 on
// shape 7 % 3 = 1.
constexpr int VIEW_SHARES = 4;

// The parameter is the share itself here, so each file is played on one shape only: share 4 on
// shape 4 % 3 = 1.
class ExhaustivePlay : public LibraryOnEachShape {};

TEST_P(ExhaustivePlay, EveryFileIsWonByTaps) {
    WinEach(Share(GetParam(), PLAY_SHARES));
}

INSTANTIATE_TEST_SUITE_P(Shares, ExhaustivePlay, testing::Range(0, PLAY_SHARES));

class ExhaustiveView : public LibraryOnEachShape {};

TEST_P(ExhaustiveView, EveryVehicleIsInViewAndClearOfTheHud) {
    LookAtEach(Share(GetParam() / 3, VIEW_SHARES));
}

INSTANTIATE_TEST_SUITE_P(Shares, ExhaustiveView, testing::Range(0, 3 * VIEW_SHARES));

class ExhaustiveScenery : public LibraryOnEachShape {};

TEST_P(ExhaustiveScenery, NothingStandsOnTheRoadsOrUnderTheHud) {
    LookAtSceneryOfEach(Share(GetParam() / 3, VIEW_SHARES));
}

INSTANTIATE_TEST_SUITE_P(Shares, ExhaustiveScenery, testing::Range(0, 3 * VIEW_SHARES));

class ExhaustiveExits : public LibraryOnEachShape {};

TEST_P(ExhaustiveExits, EveryWayOutOfTheViewStaysInSightBesideTheHelpers) {
    const double roomy = LookAtExitsOfEach(Share(GetParam() / 3, VIEW_SHARES));
    RecordProperty("roomy", fmt::format("{:.3f}", roomy));
    // Boards without room are held to the weaker rule, so a share made up mostly of those would
    // prove little. The exact figure goes into the test report through the property above.
    EXPECT_GT(roomy, 0.3) << "too few boards leave room for the helpers to look at";
}

INSTANTIATE_TEST_SUITE_P(Shares, ExhaustiveExits, testing::Range(0, 3 * VIEW_SHARES));

class ExhaustiveVariants : public Library {
protected:
    /// The first levels of each mode on offer, which take in every replacement that a flag alone switches on.
    static std::vector<std::pair<GameMode, int>> LevelsOnOffer() {
        // Reads the flags at the time of the call, so it has to be called after the variant is
        // forced.
        const Game& game = GetGame();
        std::vector<std::pair<GameMode, int>> levels;
        const auto offer = [&](bool isOffered, GameMode mode, int first, int last) {
            // Both ends of the range are included, and a mode that is not offered adds nothing.
            // With every mode on offer the list has 79 + 12 + 12 + 3 + 2 = 108 levels.
            for (int level = first; isOffered && level <= last; ++level)
                levels.emplace_back(mode, level);
        };
        offer(true, GameMode::Normal, 2, 80);
        offer(game.isHaveChallengeMode, GameMode::ChallengeHard, 1, 12);
        offer(game.isHaveChallengeMode, GameMode::ChallengeCrazy, 1, 12);
        offer(game.isHaveDailyChallenge, GameMode::DailyChallenge, 1, 3);
        offer(game.isHaveRescueMode, GameMode::Rescue, 1, 2);
        return levels;
    }

    // Asks whether the board now loaded, file and mechanics together, is among the loads that the
    // walks above go through.
    static bool IsListedLoad() {
        const std::string& path = GetZoomjam().CurrentResource();
        const std::vector<LevelFile> files = ListLevelFiles();
        const auto file = std::ranges::find(files, path, &LevelFile::ResourcePath);
        const BoardPlan& board = Level().Plan();
        const auto matches = [&](const LevelLoad& load) {
            return load.rules.elements == board.rules.elements &&
                   (board.barriers.empty() || load.rules.barrierVersion == board.rules.barrierVersion);
        };
        // The test against the end comes first, because an unlisted path leaves no file to
        // dereference.
        return file != files.end() && std::ranges::any_of(ListLevelLoads(*file, *Resources::FindText(path)), matches);
    }
};

TEST_F(ExhaustiveVariants, NoAbVariantLoadsAFileInAWayThatIsNotPlayed) {
    // Called once, before the loops: calling it again after a variant is forced would clear flags
    // that the variant may have set.
    StartPlain();
    int boards = 0;
    for (const auto& test : Services().config->GetListAbTestConfig()) {
        for (int variant = 0; variant < std::ssize(test->ListEventsAB); ++variant) {
            Controllers::Require<ABTestController>().ForceVariant(*test, variant);
            // Moves on by a day for each variant, so that the daily levels are not drawn for the
            // same day throughout.
            ++PlayerData().dailyChallengeCount;
            for (const auto& [mode, level] : LevelsOnOffer()) {
                Run(fmt::format("start {} {}", EnumName(mode), level));
                EXPECT_TRUE(IsListedLoad()) << test->ListEventsAB[variant] << ": " << GetZoomjam().CurrentResource();
                ++boards;
            }
        }
    }
    // Guards against loops that run over nothing. At 108 levels at most for a variant, it takes
    // ten variants to get past 1000.
    EXPECT_GT(boards, 1000);
}

} // namespace
} // namespace Vorn::Levels
