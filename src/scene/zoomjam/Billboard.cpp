/*
 * Stands the billboard model on the board and writes the slogan on the model's face part, so that
 * the text moves and turns with it.
 */
#include "scene/zoomjam/Billboard.h"

#include "engine/render/effects/Text3D.h"
#include "scene/zoomjam/BoardPieces.h"

namespace Vorn {

void BuildBillboard(Node& root) {
    Node& face = Models::Part(Board::AddModel(root, "model", "objects/billboard"), "face");
    auto& slogan = face.Add<Text3D>();
    slogan.size = 0.5f;
    slogan.maxWidth = 2.7f;
    slogan.SetStyle({.thickness = 0.03f, .outline = 0.1f, .outlineColor = Color::Hex(0x23304a)});
    slogan.SetText("Drive happy!");
}

} // namespace Vorn
