#pragma once

#include "engine/base/Color32.h"
#include "engine/render/Sprite.h"

#include <array>
#include <span>
#include <vector>

namespace Engine {

struct UIVertex {
    Vec2 position{0, 0};
    Vec2 uv{0, 0};
    /// Not premultiplied.
    Color32 color;
    /// For text, the value of the distance field at the visible edge, and how many units of `position` the field's
    /// whole range spans. A picture has a `spread` of 0.
    float edge = 0;
    float spread = 0;
};

/// Four vertices in order round the edge, drawn as the triangles (0, 1, 2) and (2, 3, 0). Those of a rectangle are
/// bottom-left, top-left, top-right, bottom-right.
using UIQuad = std::array<UIVertex, 4>;

/// The shape of one flat graphic: quads in drawing order, each with the atlas page it is cut from.
class UIMesh {
public:
    /// Empties the mesh and keeps its memory.
    void Clear();

    /// Chooses the page of the quads added from now on.
    void SetPage(PageId page) { m_Page = page; }
    void AddQuad(const UIQuad& quad);
    void AddRect(const Rect& rect, const Rect& uv, Color32 color);

    size_t QuadCount() const { return m_Quads.size(); }
    std::span<UIQuad> Quads() { return m_Quads; }
    std::span<const UIQuad> Quads() const { return m_Quads; }
    PageId PageOf(size_t quad) const { return m_Pages[quad]; }

private:
    std::vector<UIQuad> m_Quads;
    std::vector<PageId> m_Pages;
    PageId m_Page = 0;
};

UIQuad MakeQuad(const Rect& rect, const Rect& uv, Color32 color);

/// Every part of a vertex interpolated, unclamped; colour channels are truncated.
UIVertex Lerp(const UIVertex& a, const UIVertex& b, float t);

/// What is left of a convex quad as straight cuts are made in it.
class UIPolygon {
public:
    explicit UIPolygon(const UIQuad& quad);

    /// Keeps the side of the line through `point` that `normal` points to. A polygon takes at most four cuts.
    void Cut(Vec2 point, Vec2 normal);
    void CutTo(const Rect& rect);

    /// The polygon as a fan of quads; the last may repeat a vertex.
    size_t QuadCount() const { return m_Count < 3 ? 0 : (m_Count - 1) / 2; }
    UIQuad Quad(size_t index) const;

private:
    std::array<UIVertex, 10> m_Vertices;
    size_t m_Count = 4;
};

} // namespace Engine
