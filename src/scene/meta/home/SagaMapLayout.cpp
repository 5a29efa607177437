#include "scene/meta/home/SagaMapLayout.h"

#include "engine/animation/Skeleton.h"
#include "meta/saga/HomeSagaMapScroller.h"
#include "meta/saga/HomeSagaPath.h"
#include "meta/saga/HomeSagaPathItem.h"
#include "meta/saga/RoadStrip.h"
#include "meta/saga/SagaRoad.h"
#include "meta/saga/SagaScenery.h"
#include "scene/kit/Kit.h"

namespace Vorn {

namespace {

using namespace SagaMap;
using SagaRoad::LEVEL_SPACING;
using SagaRoad::PATH_HEIGHT;

constexpr int PROP_COUNT = 80;
/// The car waits this far below the level that it is about to play.
constexpr float CAR_GAP = 172;

// A jump puts a node that is anchored to the top of its path 1,440 below the top of the viewport. The viewport is
// placed so that this is LEVEL_ABOVE_MIDDLE above the middle of the screen, and that level 1 can get there too. It
// clips nothing: the list's margin keeps the paths that fill the rest of the screen.
constexpr float ABOVE_LEVEL = 1440;
constexpr float VIEWPORT_HEIGHT = ABOVE_LEVEL + LEVEL_SPACING / 2;
/// High enough that the two levels before the player's, where a rescue may still wait, stand clear of the start button
/// on the shortest screen, and low enough that the next level stays clear of the top bar.
constexpr float LEVEL_ABOVE_MIDDLE = 300;
/// Down to the bottom of the tallest screen, half of which is 1,260 high, with some to spare.
constexpr float BELOW_VIEWPORT = 1500;

/// Each kind of thing has a layer, so that the car passes over every node and every node lies over the road.
struct PathLayers {
    Kit::Element road, signs, nodes, markers;
};

/// An empty rectangle at a point of the path.
Kit::Element Spot(Kit::Element layer, Kit::Element::Name name, Vec2 point) {
    return layer.Group(name).Size(100).At(Kit::Bottom, point.x, point.y);
}

RoadStrip& AddRoad(Kit::Element layer, Kit::Element::Name name, float fromY, float toY) {
    // The rectangle only says where the strip can be seen; its origin is the path's.
    const float reach = toY - fromY + 200;
    auto& strip =
        Spot(layer, name, {0, 0}).Size(800, reach).Pivot(0.5f, (100 - fromY) / reach).Add<RoadStrip>(fromY, toY);
    strip.SetSprite("map/road_ahead");
    strip.raycastTarget = false;
    return strip;
}

void AddSigns(HomeSagaPathItem& item, Kit::Element spot) {
    const auto barrier = spot.Group("barrier").Hidden();
    barrier.Picture("sign", "map/sign_barrier").Width(180);
    item.barrier = barrier;
    item.barrierSkeletons = {barrier.Add<Skeleton>("saga_map")};
    item.pedestrian = spot.Picture("pedestrian", "map/sign_pedestrian").Height(170).Sway(4, 1.1f).Hidden();
    item.train = spot.Picture("train", "map/sign_train").Width(200).Pulse(0.02f, 0.5f).Hidden();
}

void AddCar(HomeSagaPathItem& item, Kit::Element layer, float restY) {
    const auto parking = Spot(layer, "parking", SagaRoad::PointAt(restY));
    const auto car = parking.Picture("car", "cars/side_coral").Pivot(0.5f, 0.32f).Hidden();
    for (const char* name : {"puff1", "puff2"})
        car.Picture(name, "kit/smoke").Size(56).At(Kit::BottomLeft, 0, 44);
    parking.Add<Skeleton>("saga_map").SetAnimation(0, "idle", true);
    item.car = car;
    item.carRestY = restY;
}

HomeSagaPathItem& AddLevel(const PathLayers& layers, int index) {
    const Vec2 point = SagaRoad::LevelPoint(index);
    const auto node = layers.nodes.Group("level").Size(180).At(Kit::Top, point.x, point.y - PATH_HEIGHT).Clickable();
    auto& item = node.Add<HomeSagaPathItem>();
    item.button = node;
    item.line = AddRoad(layers.road, "line", index * LEVEL_SPACING, (index + 1) * LEVEL_SPACING);

    const auto halo = node.Group("halo").Hidden();
    halo.Rays(520, Color::WHITE.WithAlpha(0.8f));
    halo.Picture("kit/circle").Size(214).Paint(Color::WHITE.WithAlpha(0.6f)).Pulse(0.07f);
    item.halo = halo;
    // The flag is planted behind the disc.
    const auto flag = node.Picture("levelFlag", "map/flag").At(92, 118).Sway(3, 2.4f);
    item.levelFlag = flag;
    item.txtLevelFlag = flag.Label("txtLevelFlag", "", Kit::Outlined).FontSize(42).Width(96).At(6, 34);
    item.imageState = node.Picture("imageState", "map/node_locked");
    item.textLevel = node.Label("textLevel", "", Kit::Outlined).FontSize(64).Width(118).At(0, 2);
    item.rescueCar = node.Picture("rescueCar", "cars/ambulance").Width(150).At(0, 8);
    item.jigsawGiftBoxIcon =
        node.Picture("jigsawGiftBoxIcon", "icons/jigsaw").Size(104).At(74, 70).Sway(9, 1.6f).Hidden();

    item.rescueCarFlag =
        Spot(layers.markers, "rescue", point + Vec2(250, 118)).Picture("rescueCarFlag", "map/flag_rescue");
    AddSigns(item, Spot(layers.signs, "signs", SagaRoad::SignPoint(index)));
    AddCar(item, layers.markers, point.y - CAR_GAP);
    return item;
}

SagaScenery& AddScenery(Kit::Element path, Kit::Element edge) {
    const auto layer = path.Group("scenery");
    auto& scenery = layer.Add<SagaScenery>();
    scenery.edge = edge;
    for (int i = 0; i < PROP_COUNT; i++)
        scenery.props.push_back(layer.Picture("prop", {}).Pivot(0.5f, 0.1f).At(Kit::Bottom));
    return scenery;
}

/// The corner of town that the road starts from, below the first path.
void AddHeader(HomeSagaPath& path, Kit::Element root) {
    const auto header = root.Group("header");
    header.Tiled("ground", "map/town/ground").Band(Kit::Bottom, BELOW_VIEWPORT, 1 - BELOW_VIEWPORT).Blocking();
    path.header = header;
    path.lineHeader = AddRoad(header, "lineHeader", -BELOW_VIEWPORT, 0);
    const std::pair<const char*, Vec2> props[] = {
        {"cafe", {-330, -130}},         {"tree", {420, -120}},     {"house_blue", {-600, -200}},
        {"flowers", {-120, -60}},       {"flats", {630, -230}},    {"fountain", {260, -400}},
        {"blossom_tree", {-440, -450}}, {"bush", {470, -440}},     {"tree", {-630, -620}},
        {"house_red", {440, -740}},     {"flowers", {-400, -680}}, {"blossom_tree", {660, -800}},
        {"pond", {-290, -1010}},        {"tree", {450, -1060}},
    };
    for (const auto& [name, place] : props)
        header.Picture(fmt::format("map/town/{}", name)).At(Kit::Bottom, place.x, place.y);
}

/// They drift over the scenery and the road, but under the nodes, which they must never hide.
void AddClouds(Kit::Element path) {
    const auto sky = path.Group("sky");
    const std::pair<const char*, float> clouds[] = {{"cloud1", 690}, {"cloud2", -1110}};
    for (const auto& [name, y] : clouds) {
        const auto cloud = sky.Group(name).Size(100).At(0, y);
        cloud.Picture("shadow", "map/cloud").Scale(1.1f).At(60, -150).Paint(Kit::INK.WithAlpha(0.09f));
        cloud.Picture("cloud", "map/cloud");
    }
    sky.Add<Skeleton>("saga_map").SetAnimation(0, "drift", true);
}

MapScroller::BaseMapBigItem& BuildPath(Node& node) {
    const auto root = Kit::Element(node).Size(1080, PATH_HEIGHT);
    auto& path = root.Add<HomeSagaPath>();
    path.background = root.Tiled("background", "map/town/ground").Blocking();
    const auto edge = root.Tiled("edge", "map/town/edge").Band(Kit::Top, 130, 1);
    AddHeader(path, root);
    const auto road = root.Group("road");
    path.scenery = AddScenery(root, edge);
    AddClouds(root);

    const PathLayers layers{road, root.Group("signs"), root.Group("nodes"), root.Group("markers")};
    for (int i = 0; i < SagaRoad::LEVELS_PER_PATH; i++)
        AddLevel(layers, i);
    path.UpdateListItem();
    return path;
}

} // namespace

HomeSagaMapScroller& AddSagaMap(Kit::Element screen) {
    const auto viewport = screen.Group("homeSagaMapScroller");
    viewport.Band(Kit::Center, VIEWPORT_HEIGHT, LEVEL_ABOVE_MIDDLE + ABOVE_LEVEL - VIEWPORT_HEIGHT / 2);
    auto& list = viewport.Add<RecyclingList>();
    list.margin = BELOW_VIEWPORT;
    list.isElastic = false;
    auto& scroller = viewport.Add<HomeSagaMapScroller>();
    scroller.templateBigItem = {"SagaPath", BuildPath};
    return scroller;
}

} // namespace Vorn
