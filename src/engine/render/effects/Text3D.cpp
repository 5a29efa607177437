/*
 * Lays out rich text and stands it in the scene as quads. The setters only mark the mesh stale;
 * the next AddQuads rebuilds layout and mesh once, then places the flat vertices along the node's
 * or the camera's axes. Size, width limit and facing are read anew at each draw and need no
 * rebuild.
 */
#include "engine/render/effects/Text3D.h"

#include "engine/render/Atlas.h"
#include "engine/render/space/QuadPass.h"
#include "engine/render/space/View.h"
#include "engine/scene/Node.h"

namespace Engine {

void Text3D::SetText(std::string_view text) {
    // Or-ing keeps an earlier change pending when this one changes nothing.
    m_IsStale |= m_Text != text;
    m_Text = text;
}

void Text3D::SetColor(Color color) {
    m_IsStale |= std::exchange(m_Color, color) != color;
}

void Text3D::SetStyle(const TextStyle& style) {
    m_IsStale |= std::exchange(m_Style, style) != style;
}

void Text3D::AddQuads(QuadPass& pass, const View& view) {
    if (std::exchange(m_IsStale, false)) {
        m_Layout.Build(m_Text, {});
        m_Mesh.Clear();
        AppendText(m_Mesh, m_Layout, m_Style, m_Color);
    }
    float scale = size / m_Layout.FontSize();
    // At scale 0.5 a layout 10 wide spans 5; a limit of 2 lowers the scale to 0.2.
    if (maxWidth > 0 && m_Layout.Size().x * scale > maxWidth)
        scale = maxWidth / m_Layout.Size().x;
    const Mat4& world = GetNode().WorldMatrix();
    const Vec3 right = (facesCamera ? view.right * glm::length(world[0]) : Vec3(world[0])) * scale;
    const Vec3 up = (facesCamera ? view.up * glm::length(world[1]) : Vec3(world[1])) * scale;

    for (size_t i = 0; i < m_Mesh.QuadCount(); ++i) {
        const UIQuad& flat = m_Mesh.Quads()[i];
        QuadPass::Quad quad;
        for (size_t k = 0; k < quad.size(); ++k) {
            const Color32 color = flat[k].color;
            quad[k] = {Vec3(world[3]) + right * flat[k].position.x + up * flat[k].position.y, flat[k].uv,
                       Color{float(color.r), float(color.g), float(color.b), float(color.a)} * (1 / 255.f)};
        }
        if (m_Mesh.PageOf(i) == Atlas::FONT_PAGE)
            pass.AddGlyph(quad, flat[0].edge);
        else
            pass.AddPicture(quad, m_Mesh.PageOf(i));
    }
}

} // namespace Engine
