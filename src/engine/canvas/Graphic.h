#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/render/flat/UIMesh.h"

namespace Engine {

/// Something drawn in the rectangle of its node; a node has at most one. Its mesh is kept, and built again only when
/// it is about to be drawn after a change to the graphic or to the size of the rectangle.
class Graphic : public Component {
public:
    RectTransform& GetRectTransform() const;

    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { Change(m_Color, color); }
    void SetAlpha(float alpha) { SetColor(m_Color.WithAlpha(alpha)); }

    /// Multiplies the finished mesh as it is drawn, so it leaves the colour alone and rebuilds nothing.
    Color Tint() const { return m_Tint; }
    void SetTint(Color tint) { m_Tint = tint; }

    /// The size that it would choose, for layout groups.
    virtual Vec2 PreferredSize() const { return {0, 0}; }

    const UIMesh& GetMesh();
    /// Goes up with every rebuild.
    uint32_t MeshVersion() const { return m_MeshVersion; }
    void MarkDirty() { m_IsDirty = true; }

    /// Takes the taps on its rectangle, even where it is clear.
    bool raycastTarget = true;
    /// A rectangle narrower or lower than this takes them as if it were not.
    float leastTapSize = 0;
    /// Obeys the masks above it.
    bool maskable = true;

protected:
    virtual void BuildMesh(UIMesh& mesh, const Rect& rect) = 0;

    /// Sets something that the mesh depends on.
    template <class T>
    void Change(T& field, const T& value) {
        m_IsDirty |= field != value;
        field = value;
    }

private:
    mutable Ref<RectTransform> m_RectTransform;
    Color m_Color;
    Color m_Tint;
    UIMesh m_Mesh;
    Rect m_MeshRect;
    uint32_t m_MeshVersion = 0;
    bool m_IsDirty = true;
};

} // namespace Engine
