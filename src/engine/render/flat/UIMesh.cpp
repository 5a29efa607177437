/*
 * Collects coloured, textured quads with their atlas pages, and clips convex quads by straight
 * lines. A mesh keeps quads and pages in two lists that grow together, so one index fits both. A
 * polygon starts as one quad, is trimmed by cuts and is read back as a fan of quads.
 */
#include "engine/render/flat/UIMesh.h"

#include <algorithm>

namespace Engine {

void UIMesh::Clear() {
    m_Quads.clear();
    m_Pages.clear();
    m_Page = 0;
}

void UIMesh::AddQuad(const UIQuad& quad) {
    m_Quads.push_back(quad);
    m_Pages.push_back(m_Page);
}

void UIMesh::AddRect(const Rect& rect, const Rect& uv, Color32 color) {
    if (rect.width > 0 && rect.height > 0)
        AddQuad(MakeQuad(rect, uv, color));
}

UIQuad MakeQuad(const Rect& rect, const Rect& uv, Color32 color) {
    return {
        UIVertex{rect.Min(), uv.Min(), color}, UIVertex{{rect.Min().x, rect.Max().y}, {uv.Min().x, uv.Max().y}, color},
        UIVertex{rect.Max(), uv.Max(), color}, UIVertex{{rect.Max().x, rect.Min().y}, {uv.Max().x, uv.Min().y}, color}};
}

UIVertex Lerp(const UIVertex& a, const UIVertex& b, float t) {
    auto channel = [t](uint8_t from, uint8_t to) {
        // Through int, a value outside 0 to 255 wraps round; straight to a byte it would be
        // undefined.
        return static_cast<uint8_t>(static_cast<int>(from + (to - from) * t));
    };
    return {a.position + (b.position - a.position) * t,
            a.uv + (b.uv - a.uv) * t,
            {channel(a.color.r, b.color.r), channel(a.color.g, b.color.g), channel(a.color.b, b.color.b),
             channel(a.color.a, b.color.a)},
            a.edge + (b.edge - a.edge) * t,
            a.spread + (b.spread - a.spread) * t};
}

UIPolygon::UIPolygon(const UIQuad& quad) {
    std::ranges::copy(quad, m_Vertices.begin());
}

void UIPolygon::Cut(Vec2 point, Vec2 normal) {
    // Kept vertices overwrite the array, while the last edge still needs the old first vertex.
    const auto before = m_Vertices;
    const size_t count = std::exchange(m_Count, 0);
    auto keep = [this](const UIVertex& vertex) {
        if (m_Count < m_Vertices.size())
            m_Vertices[m_Count++] = vertex;
    };
    for (size_t i = 0; i < count; ++i) {
        const UIVertex& from = before[i];
        const UIVertex& to = before[(i + 1) % count];
        const float fromSide = glm::dot(from.position - point, normal);
        const float toSide = glm::dot(to.position - point, normal);
        if (fromSide >= 0)
            keep(from);
        // Sides of 3 and -1 give 0.75. A vertex on the line has side 0 and is kept once, by the
        // test above.
        if (fromSide * toSide < 0)
            keep(Lerp(from, to, fromSide / (fromSide - toSide)));
    }
}

void UIPolygon::CutTo(const Rect& rect) {
    Cut(rect.Min(), {1, 0});
    Cut(rect.Min(), {0, 1});
    Cut(rect.Max(), {-1, 0});
    Cut(rect.Max(), {0, -1});
}

UIQuad UIPolygon::Quad(size_t index) const {
    // Five vertices give (0, 1, 2, 3) and (0, 3, 4, 4), whose second triangle is empty.
    const size_t first = 1 + 2 * index;
    return {m_Vertices[0], m_Vertices[first], m_Vertices[first + 1], m_Vertices[std::min(first + 2, m_Count - 1)]};
}

} // namespace Engine
