/*
 * Builds the ground tiles of the road board and its rails. Road tiles and empty tiles are both a
 * RoadTile, and each builder fills its own share of the references: lines and crosswalks on one,
 * kerbs and corners on the other. These pieces start switched off, so a fresh road tile shows bare
 * asphalt and a fresh empty tile shows nothing.
 */
#include "scene/zoomjam/SceneryTemplates.h"

#include "scene/zoomjam/BoardPieces.h"
#include "zoomjam/board/ZoomjamLevelConfig.h"
#include "zoomjam/scenery/RoadCorner.h"
#include "zoomjam/scenery/RoadTile.h"

namespace Vorn {
namespace {

using namespace Board;
using Zoomjam::RoadTile;

constexpr float UP = 0, RIGHT = 90, DOWN = 180, LEFT = 270;

// A tile serves one board after another: whatever a board switches on a piece, RoadTile::ResetPieces switches back.
RoadTile& BuildRoadTile(Node& root) {
    auto& tile = root.Add<RoadTile>();
    AddModel(root, "asphalt", "road/asphalt");
    tile.lineUp = AddModel(root, "lineUp", "road/line", UP, false);
    tile.lineRight = AddModel(root, "lineRight", "road/line", RIGHT, false);
    tile.lineDown = AddModel(root, "lineDown", "road/line", DOWN, false);
    tile.lineLeft = AddModel(root, "lineLeft", "road/line", LEFT, false);
    tile.crossWalkV = AddModel(root, "crossWalkV", "road/crosswalk", UP, false);
    tile.crossWalkH = AddModel(root, "crossWalkH", "road/crosswalk", RIGHT, false);
    return tile;
}

/// The corner clockwise of the side that `yaw` faces. Its parts are `behind`, on that side, and `ahead` and `link` on
/// the next.
RoadCorner& AddCorner(Node& root, std::string name, float yaw) {
    return AddModel(root, std::move(name), "road/kerb_corner", yaw, false).Add<RoadCorner>();
}

RoadTile& BuildEmptyTile(Node& root) {
    auto& tile = root.Add<RoadTile>();
    tile.borderUp = AddModel(root, "borderUp", "road/kerb", UP, false);
    tile.borderRight = AddModel(root, "borderRight", "road/kerb", RIGHT, false);
    tile.borderDown = AddModel(root, "borderDown", "road/kerb", DOWN, false);
    tile.borderLeft = AddModel(root, "borderLeft", "road/kerb", LEFT, false);
    tile.firstQuarter = AddCorner(root, "firstQuarter", UP);
    tile.secondQuarter = AddCorner(root, "secondQuarter", RIGHT);
    tile.thirdQuarter = AddCorner(root, "thirdQuarter", DOWN);
    tile.fourthQuarter = AddCorner(root, "fourthQuarter", LEFT);

    // Joins each corner to the next one clockwise, starting from the fourth so that the ring
    // closes. In the first round the fourth corner meets the first: the fourth's "ahead" and the
    // first's "behind" both lie on the upper side, and become the pair in the fourth's
    // disableBorders.
    RoadCorner* corner = tile.fourthQuarter;
    for (RoadCorner* next : {tile.firstQuarter, tile.secondQuarter, tile.thirdQuarter, tile.fourthQuarter}) {
        corner->linkQuarter = next->GetNode();
        corner->linkBorder = Models::Part(corner->GetNode(), "link");
        corner->linkBorder->SetActive(false);
        corner->disableBorders = {Models::Part(corner->GetNode(), "ahead"), Models::Part(next->GetNode(), "behind")};
        corner = next;
    }
    return tile;
}

// AddModel returns the rails, so Parent leads back to the root, which a builder must return. The
// lambda keeps the bare pointer, so the model's name must outlive the template, as a string
// literal does.
Template<> Railway(const char* model) {
    return {"Railway", [model](Node& root) -> Node& { return *AddModel(root, "rails", model).Parent(); }};
}

} // namespace

void AddSceneryTemplates(ZoomjamLevelConfig& config) {
    config.templateRoadTile = {"RoadTile", BuildRoadTile};
    config.templateEmptyTile = {"EmptyTile", BuildEmptyTile};
    config.templateRailwayEmpty = Railway("road/rails");
    config.templateRailwayRoad = Railway("road/rails_crossing");
}

} // namespace Vorn
