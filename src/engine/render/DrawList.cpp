/*
 * Turns meshes into screen quads and groups them into batches of one page and one mask, keeping
 * the order of whatever overlaps. A frame runs from Clear through AddMask and Add to Finish; the
 * sorted quads and the batch ranges hold only after Finish. Add transforms and clips quads into
 * m_Quads and closes a piece wherever the page changes, and ClosePiece counts that piece in the
 * batch it chooses. Finish turns those counts into offsets and copies the pieces into place.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// Enough for the fullest screen, so that no animation makes the list grow.
constexpr size_t USUAL_QUADS = 4096;
constexpr size_t USUAL_PIECES = 1024;
constexpr size_t USUAL_BATCHES = 64;

// Needs at least one quad, as the first vertex seeds both corners.
Rect BoundsOf(std::span<const UIQuad> quads) {
    Vec2 min = quads[0][0].position, max = min;
    for (const UIQuad& quad : quads) {
        for (const UIVertex& vertex : quad) {
            min = glm::min(min, vertex.position);
            max = glm::max(max, vertex.position);
        }
    }
    return Rect::FromCorners(min, max);
}

Color32 Tinted(Color32 color, Color tint) {
    auto channel = [](uint8_t value, float factor) {
        // Adding 0.5 rounds to nearest, and the clamp keeps a tint above 1 from wrapping: 200 * 2
        // gives 255.
        return static_cast<uint8_t>(std::clamp(value * factor + 0.5f, 0.0f, 255.0f));
    };
    return {channel(color.r, tint.r), channel(color.g, tint.g), channel(color.b, tint.b), channel(color.a, tint.a)};
}

} // namespace

void DrawList::Clear() {
    auto reset = [](auto& items, size_t capacity) {
        items.clear();
        items.reserve(capacity);
    };
    reset(m_Quads, USUAL_QUADS);
    reset(m_Sorted, USUAL_QUADS);
    reset(m_Pieces, USUAL_PIECES);
    reset(m_SortedPieces, USUAL_PIECES);
    reset(m_Batches, USUAL_BATCHES);
    reset(m_Masks, USUAL_BATCHES);
    reset(m_MeshBounds, USUAL_PIECES);
}

int DrawList::AddMask(const MaskShape& mask) {
    m_Masks.push_back(mask);
    return static_cast<int>(m_Masks.size()) - 1;
}

void DrawList::Add(const UIMesh& mesh, const Placement& placement) {
    // One factor stands for both axes: scales of 2 and 8 have determinant 16 and give 4. The
    // absolute value admits mirrored placements.
    const float scale = std::sqrt(std::abs(placement.toScreen.Determinant()));
    const bool isTinted = placement.tint != Color::WHITE;
    const size_t firstOfMesh = m_Quads.size();
    size_t firstQuad = firstOfMesh;
    for (size_t i = 0; i < mesh.QuadCount(); ++i) {
        UIQuad quad = mesh.Quads()[i];
        for (UIVertex& vertex : quad) {
            vertex.position = placement.toScreen(vertex.position);
            vertex.spread *= scale;
            if (isTinted)
                vertex.color = Tinted(vertex.color, placement.tint);
        }
        AddClipped(quad, placement.clip);
        // The end test comes first so that PageOf is not asked for a quad past the last. Pages A,
        // A, B close a piece after the second quad and another after the third; the exchange hands
        // over the old start and sets the next.
        if (i + 1 == mesh.QuadCount() || mesh.PageOf(i + 1) != mesh.PageOf(i))
            ClosePiece(std::exchange(firstQuad, m_Quads.size()), mesh.PageOf(i), placement.mask);
    }
    const std::span<const UIQuad> added = std::span(m_Quads).subspan(firstOfMesh);
    // A mesh clipped away entirely still gets an entry, which keeps the indices in step with the
    // calls to Add.
    m_MeshBounds.push_back(added.empty() ? Rect() : BoundsOf(added));
}

/// Cutting here rather than with a scissor lets clipped and unclipped quads share a draw call.
void DrawList::AddClipped(const UIQuad& quad, const Rect& clip) {
    const Rect bounds = BoundsOf({&quad, 1});
    if (clip.Contains(bounds.Min()) && clip.Contains(bounds.Max())) {
        m_Quads.push_back(quad);
    } else if (clip.Overlaps(bounds)) {
        UIPolygon polygon(quad);
        polygon.CutTo(clip);
        for (size_t i = 0; i < polygon.QuadCount(); ++i)
            m_Quads.push_back(polygon.Quad(i));
    }
}

void DrawList::ClosePiece(size_t firstQuad, PageId page, int mask) {
    const std::span quads = std::span(m_Quads).subspan(firstQuad);
    // Clipping may have left nothing, and an empty piece must not open a batch.
    if (quads.empty())
        return;
    const Rect bounds = BoundsOf(quads);
    const size_t batch = ChooseBatch(bounds, page, mask);
    m_Batches[batch].quadCount += quads.size();
    ++m_Batches[batch].pieceCount;
    m_Pieces.push_back({bounds, batch, firstQuad, quads.size()});
}

/// A piece may join any batch of its kind that is drawn no earlier than every piece under it. The earliest such batch
/// leaves the most choice to the pieces that come on top.
size_t DrawList::ChooseBatch(const Rect& bounds, PageId page, int mask) {
    // Starts at the highest batch among the overlapped pieces. With page A in batch 0 and page B
    // in batch 1, a new A piece over the B piece opens batch 2; one that overlaps neither joins
    // batch 0. Sharing a batch with a piece below is fine, because Finish keeps the order of
    // adding within it.
    size_t batch = 0;
    for (auto piece = m_Pieces.rbegin(); piece != m_Pieces.rend(); ++piece) {
        if (piece->batch > batch && piece->bounds.Overlaps(bounds))
            batch = piece->batch;
    }
    while (batch < m_Batches.size() && (m_Batches[batch].page != page || m_Batches[batch].mask != mask))
        ++batch;
    if (batch == m_Batches.size())
        m_Batches.push_back({page, mask});
    return batch;
}

void DrawList::Finish() {
    size_t quads = 0, pieces = 0;
    // Counts of 3 and 2 quads give starts of 0 and 3. The counts drop to zero because the next
    // loop uses them as write positions and so builds them up again.
    for (Batch& batch : m_Batches) {
        batch.firstQuad = quads;
        quads += std::exchange(batch.quadCount, 0);
        batch.firstPiece = pieces;
        pieces += std::exchange(batch.pieceCount, 0);
    }
    m_Sorted.resize(quads);
    m_SortedPieces.resize(pieces);
    for (const Piece& piece : m_Pieces) {
        Batch& batch = m_Batches[piece.batch];
        const size_t first = batch.firstQuad + batch.quadCount;
        std::copy_n(&m_Quads[piece.firstQuad], piece.quadCount, &m_Sorted[first]);
        m_SortedPieces[batch.firstPiece + batch.pieceCount++] = {piece.bounds, piece.batch, first, piece.quadCount};
        batch.quadCount += piece.quadCount;
    }
    ++m_Version;
}

} // namespace Engine
