#include "scene/zoomjam/BoardView.h"

#include "engine/render/Camera.h"
#include "scene/zoomjam/BoardPieces.h"
#include "zoomjam/ZoomjamGroup.h"
#include "zoomjam/board/ZoomjamLevel.h"

namespace Vorn {
namespace {

using namespace Board;

/// Enough to show the sides of things, and too little for one vehicle to hide the arrow of the next.
constexpr float TILT = 24;
constexpr float CAMERA_HEIGHT = 52;

} // namespace

void BuildBoardView(Zoomjam::ZoomjamGroup& group) {
    Node& eye = AddNode(group.GetNode(), "mainCamera", Above(CAMERA_HEIGHT));
    eye.SetLocalEulerAngles({-TILT, 0, 0});
    group.mainCamera = eye.Add<Camera>();
    group.mainCamera->lighting = Lighting::ForUprightBoard();
    group.mainCamera->nearClip = 4;

    // The ground is one colour, so it needs no mesh: the camera clears to its material.
    group.zoomjamLevel->m_BoardBackground = group.GetNode().AddChild("boardBackground").Add<MeshRenderer>();
    group.zoomjamLevel->m_BoardBackground->SetMaterial({group.mainCamera->background});
    group.zoomjamLevel->m_SeaSprite = AddModel(group.GetNode(), "sea", "themes/sea", 0, false);
}

} // namespace Vorn
