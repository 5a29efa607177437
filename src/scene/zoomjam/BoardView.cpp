#include "scene/zoomjam/BoardView.h"

#include "engine/render/Camera.h"
#include "engine/render/effects/Text3D.h"
#include "scene/zoomjam/BoardPieces.h"
#include "zoomjam/ZoomjamGroup.h"
#include "zoomjam/board/ZoomjamLevel.h"

namespace Vorn {
namespace {

using namespace Board;

/// Enough to show the sides of things, and too little for one vehicle to hide the arrow of the next.
constexpr float TILT = 24;
constexpr float CAMERA_HEIGHT = 42;

} // namespace

void BuildBoardView(Zoomjam::ZoomjamGroup& group) {
    Node& eye = AddNode(group.GetNode(), "mainCamera", Above(CAMERA_HEIGHT));
    eye.SetLocalEulerAngles({-TILT, 0, 0});
    group.mainCamera = eye.Add<Camera>();
    group.mainCamera->lighting = Lighting::ForUprightBoard();
    group.mainCamera->nearClip = 4;

    Node& background = AddModel(group.GetNode(), "boardBackground", "themes/ground");
    background.SetLocalPosition(Above(-0.02f));
    group.zoomjamLevel->m_BoardBackground = background.Get<MeshRenderer>();
    group.zoomjamLevel->m_SeaSprite = AddModel(group.GetNode(), "sea", "themes/sea", 0, false);
}

void BuildBillboard(Node& root) {
    Node& face = Models::Part(AddModel(root, "model", "objects/billboard"), "face");
    auto& slogan = face.Add<Text3D>();
    slogan.size = 0.5f;
    slogan.maxWidth = 2.7f;
    slogan.SetStyle({.thickness = 0.03f, .outline = 0.1f, .outlineColor = Color::Hex(0x23304a)});
    slogan.SetText("Drive happy!");
}

} // namespace Vorn
