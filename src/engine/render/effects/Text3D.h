#pragma once

#include "engine/render/TextLayout.h"
#include "engine/render/space/SceneGraphic.h"

namespace Engine {

/// Rich text centred on its node, in the node's x-y plane and readable from -z.
class Text3D : public SceneGraphic {
public:
    /// The height of an em in the node's units.
    float size = 0.5f;
    /// When above 0, a wider text is scaled down to this.
    float maxWidth = 0;
    /// Turns it flat to the screen and upright, whatever the node's rotation.
    bool facesCamera = false;

    const std::string& GetText() const { return m_Text; }
    void SetText(std::string_view text);
    Color GetColor() const { return m_Color; }
    void SetColor(Color color);
    void SetStyle(const TextStyle& style);

    void AddQuads(QuadPass& pass, const View& view) override;

private:
    std::string m_Text;
    Color m_Color;
    TextStyle m_Style;
    TextLayout m_Layout;
    UIMesh m_Mesh;
    bool m_IsStale = true;
};

} // namespace Engine
