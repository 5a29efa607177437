#pragma once

#include "engine/render/flat/Affine2.h"
#include "engine/render/flat/UIMesh.h"

namespace Engine {

/// A sprite stretched over a rectangle: the four grid lines on each axis and their texture coordinates.
struct SliceGrid {
    std::array<Vec2, 4> lines{};
    std::array<Vec2, 4> uvs{};

    bool operator==(const SliceGrid&) const = default;
};

/// A sprite whose alpha shapes what is drawn through it.
struct MaskShape {
    PageId page = 0;
    SliceGrid grid;
    /// From screen pixels to the space of the grid.
    Affine2 fromScreen;
    /// Draw only where the sprite is not.
    bool isInverted = false;

    bool operator==(const MaskShape&) const = default;
};

/// The flat drawing of a frame in screen pixels, from the bottom left, sorted into as few draw calls as its overlaps
/// allow. It needs no GL context and, once it has grown, no more memory.
class DrawList {
public:
    static constexpr int NO_MASK = -1;

    /// How a mesh is put on the screen.
    struct Placement {
        Affine2 toScreen;
        /// Whatever lies outside is cut off.
        Rect clip;
        Color tint;
        /// An index from AddMask.
        int mask = NO_MASK;

        bool operator==(const Placement&) const = default;
    };

    /// One draw call: a range of Quads().
    struct Batch {
        PageId page = 0;
        int mask = NO_MASK;
        size_t firstQuad = 0;
        size_t quadCount = 0;
        /// Its range of Pieces().
        size_t firstPiece = 0;
        size_t pieceCount = 0;
    };

    /// Consecutive quads of one page from one mesh, and the box around them.
    struct Piece {
        Rect bounds;
        size_t batch = 0;
        size_t firstQuad = 0;
        size_t quadCount = 0;
    };

    void Clear();
    int AddMask(const MaskShape& mask);
    /// Draws a mesh over everything added before.
    void Add(const UIMesh& mesh, const Placement& placement);
    /// Orders the quads by batch. Call it after the last Add.
    void Finish();

    std::span<const UIQuad> Quads() const { return m_Sorted; }
    std::span<const Batch> Batches() const { return m_Batches; }
    std::span<const MaskShape> Masks() const { return m_Masks; }
    /// Batch after batch, each in drawing order: a batch may be drawn only where it shows.
    std::span<const Piece> Pieces() const { return m_SortedPieces; }
    /// Changes with every Finish.
    uint64_t Version() const { return m_Version; }
    /// For each Add in turn, the box around what it drew; without area when it drew nothing.
    std::span<const Rect> MeshBounds() const { return m_MeshBounds; }

private:
    void AddClipped(const UIQuad& quad, const Rect& clip);
    void ClosePiece(size_t firstQuad, PageId page, int mask);
    size_t ChooseBatch(const Rect& bounds, PageId page, int mask);

    std::vector<UIQuad> m_Quads;
    std::vector<UIQuad> m_Sorted;
    /// In the order added, over m_Quads.
    std::vector<Piece> m_Pieces;
    /// Over m_Sorted.
    std::vector<Piece> m_SortedPieces;
    std::vector<Batch> m_Batches;
    std::vector<MaskShape> m_Masks;
    std::vector<Rect> m_MeshBounds;
    uint64_t m_Version = 0;
};

} // namespace Engine
