#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/Sprite.h"
#include "engine/render/gl/Gl.h"

#include <array>
#include <vector>

namespace Engine {

class Damage;
class SceneGraphic;
struct View;

/// Draws the running scene graphics. The font is bound beside the pictures, so only a change of atlas page costs a
/// draw call.
class QuadPass {
public:
    struct Corner {
        Vec3 position;
        Vec2 uv;
        Color color;
    };
    /// In order round the edge.
    using Quad = std::array<Corner, 4>;

    QuadPass();

    /// Quads that differ from those of the Prepare before, in place or in look, are damage.
    void Prepare(const View& view, Damage& damage);
    /// Uploads once for each Prepare, so that a frame drawn in parts sends its quads once.
    void Draw(const View& view);
    int DrawCalls() const { return int(m_Runs.size()); }

    /// An additive quad brightens what is behind it instead of covering it.
    void AddPicture(const Quad& quad, PageId page, bool additive = false);
    /// A whole sprite that reaches from its centre by the two half axes.
    void AddSprite(const Sprite& sprite, Vec3 center, Vec3 right, Vec3 up, Color color, bool additive = false);
    /// `edge` is the value of the font's distance field at the outline.
    void AddGlyph(const Quad& quad, float edge);

private:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        uint32_t color;
        float edge;
        float onTop;
    };

    struct Run {
        PageId page;
        size_t firstQuad;

        bool operator==(const Run&) const = default;
    };

    struct Entry {
        int order;
        float nearness;
        size_t index;

        auto operator<=>(const Entry&) const = default;
    };

    void Add(const Quad& quad, float edge, bool additive);
    void FindDamage(const View& view, Damage& damage) const;

    std::vector<Entry> m_Entries;
    std::vector<Vertex> m_Vertices;
    std::vector<Run> m_Runs;
    std::vector<Vertex> m_OldVertices;
    std::vector<Run> m_OldRuns;
    bool m_IsOnTop = false;
    bool m_IsUploaded = false;
    size_t m_IndexedQuads = 0;
    Gl::Program m_Program;
    Gl::VertexArray m_Array;
    Gl::Buffer m_VertexBuffer{Gl::Buffer::Kind::Vertices};
    Gl::Buffer m_IndexBuffer{Gl::Buffer::Kind::Indices, Gl::Buffer::Usage::Static};
};

} // namespace Engine
