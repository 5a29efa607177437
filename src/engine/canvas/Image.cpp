/*
 * Turns a sprite, a rectangle and a fill setting into quads. BuildMesh narrows the area for a
 * Stretch fill, then hands it to AddTiles when a tile size or an offset is set, and otherwise to
 * AddSlices, which takes its three by three grid from GridOver. Both pass their pieces to
 * AddFilled, which cuts each against a fill measured over the whole area, so the edge of the fill
 * runs unbroken across slices and tiles.
 */
#include "engine/canvas/Image.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float SMALLEST_TILE = 4;

Rect FitInside(const Rect& rect, Vec2 shape) {
    // The smaller ratio lets the shape touch two opposite sides: 100 x 50 in 200 x 200 is scaled
    // by 2 to 200 x 100, and the rectangle is then grown by (0, -50).
    const Vec2 size = shape * std::min(rect.width / shape.x, rect.height / shape.y);
    return rect.Grown((size - rect.Size()) / 2.0f);
}

/// The given fraction of a rectangle along one axis, from its lower or its upper end.
Rect Portion(const Rect& rect, int axis, float amount, bool isFromEnd) {
    Vec2 min = rect.Min(), max = rect.Max();
    if (isFromEnd)
        min[axis] = Lerp(max[axis], min[axis], amount);
    else
        max[axis] = Lerp(min[axis], max[axis], amount);
    return Rect::FromCorners(min, max);
}

/// One factor for all four corners, so that they stay round. A strip that is sliced one way only keeps the
/// proportions of its ends. The middle is never squeezed below half, where it would be read from a blurred mip level.
float BorderScale(Sprite sprite, Vec2 size, float wanted) {
    const Border& border = sprite.GetBorder();
    const Vec2 borders(border.left + border.right, border.top + border.bottom);
    // An axis without borders replaces the wanted scale with its own stretch: a strip 20 high
    // drawn 40 high doubles its ends too. If neither axis has borders, the result only ever
    // multiplies zeros.
    for (int axis : {0, 1}) {
        if (borders[axis] == 0)
            wanted = size[axis] / sprite.Size()[axis];
    }
    // This limit is size - borders * s >= (sprite - borders) * s / 2 solved for s. With borders of
    // 40, a sprite of 100 and a size of 70 it is 140 / 140 = 1: the ends take 40 and the middle
    // 30, half of its own 60.
    for (int axis : {0, 1}) {
        if (borders[axis] > 0)
            wanted = std::min(wanted, 2 * size[axis] / (borders[axis] + sprite.Size()[axis]));
    }
    return wanted;
}

void AddPolygon(UIMesh& mesh, const UIPolygon& polygon) {
    for (size_t i = 0; i < polygon.QuadCount(); ++i)
        mesh.AddQuad(polygon.Quad(i));
}

/// Adds what lies between two clock hands at most half a turn apart; `mirror` is -1 for a clock that runs backwards.
void AddSector(UIMesh& mesh, UIPolygon polygon, Vec2 centre, float fromTurn, float toTurn, float mirror) {
    // The way the tip of the hand moves, which is at right angles to the hand: at turn 0 the hand
    // points up and this is (1, 0).
    auto clockwiseOf = [&](float turn) { return Vec2(mirror * std::cos(2 * PI * turn), -std::sin(2 * PI * turn)); };
    // Without this test a radial fill of 0.3 would also draw a wedge from its second half, which
    // runs from 0.5 to 0.3.
    if (toTurn <= fromTurn)
        return;
    polygon.Cut(centre, clockwiseOf(fromTurn));
    polygon.Cut(centre, -clockwiseOf(toTurn));
    AddPolygon(mesh, polygon);
}

} // namespace

void Image::SetFillMethod(FillMethod method, bool isReversed) {
    Change(m_FillMethod, method);
    Change(m_IsFillReversed, isReversed);
}

SliceGrid Image::GridOver(const Rect& rect) const {
    const Rect area = m_KeepAspect ? FitInside(rect, m_Sprite.Size()) : rect;
    const Border& border = m_Sprite.GetBorder();
    const Vec2 lower(border.left, border.bottom), upper(border.right, border.top);
    const float scale = BorderScale(m_Sprite, area.Size(), m_BorderScale);
    const Rect& uv = m_Sprite.Uv();
    // The border widths are measured twice, by `scale` for the drawn lines and by `uvScale` for
    // the page, so the corners show the same part of the sprite at any scale.
    const Vec2 uvScale = uv.Size() / m_Sprite.Size();
    return {{area.Min(), area.Min() + lower * scale, area.Max() - upper * scale, area.Max()},
            {uv.Min(), uv.Min() + lower * uvScale, uv.Max() - upper * uvScale, uv.Max()}};
}

void Image::BuildMesh(UIMesh& mesh, const Rect& rect) {
    if (m_FillAmount == 0 || rect.width <= 0 || rect.height <= 0)
        return;
    mesh.SetPage(m_Sprite.Page());
    // A stretched bar stays at least as wide as it is high, to leave room for its ends: at 200 x
    // 20 a fill of 0.05 is raised to 0.1, which is 20 wide.
    const float roundEnds = Clamp01(rect.height / rect.width);
    const Rect area = m_FillMethod == FillMethod::Stretch
                          ? Portion(rect, 0, std::max(m_FillAmount, roundEnds), m_IsFillReversed)
                          : rect;
    if (m_TileSize != Vec2(0) || m_TextureOffset != Vec2(0))
        AddTiles(mesh, area);
    else
        AddSlices(mesh, area);
}

void Image::AddSlices(UIMesh& mesh, const Rect& rect) const {
    const SliceGrid grid = GridOver(rect);
    auto cell = [](const std::array<Vec2, 4>& lines, size_t column, size_t row) {
        return Rect::FromCorners({lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y});
    };
    const Rect whole = Rect::FromCorners(grid.lines.front(), grid.lines.back());
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column)
            AddFilled(mesh, whole, cell(grid.lines, column, row), cell(grid.uvs, column, row));
    }
}

/// The sprite shares its page with others, so it repeats by geometry and not by the sampler.
void Image::AddTiles(UIMesh& mesh, const Rect& rect) const {
    // The smallest tile also bounds the number of quads and keeps the loops below moving forward.
    const Vec2 tile =
        glm::max(Vec2(m_TileSize.x > 0 ? m_TileSize.x : rect.width, m_TileSize.y > 0 ? m_TileSize.y : rect.height),
                 SMALLEST_TILE);
    // Starts up to one tile before the corner: an offset of 0.25 with a tile of 40 begins 10 to
    // the left, and offsets of 1.25 or -0.75 give the same.
    const Vec2 first = rect.Min() - glm::fract(m_TextureOffset) * tile;
    const Rect& uv = m_Sprite.Uv();
    for (Vec2 corner = first; corner.y < rect.Max().y; corner.y += tile.y) {
        for (corner.x = first.x; corner.x < rect.Max().x; corner.x += tile.x) {
            const Rect piece = Rect::FromCorners(corner, corner + tile).Intersection(rect);
            auto uvAt = [&](Vec2 point) { return uv.Min() + (point - corner) / tile * uv.Size(); };
            AddFilled(mesh, rect, piece, Rect::FromCorners(uvAt(piece.Min()), uvAt(piece.Max())));
        }
    }
}

void Image::AddFilled(UIMesh& mesh, const Rect& whole, const Rect& piece, const Rect& uv) const {
    if (piece.width <= 0 || piece.height <= 0)
        return;
    const UIQuad quad = MakeQuad(piece, uv, ToBytes(GetColor()));
    // A Stretch fill was already applied to the area in BuildMesh, so cutting here would apply it
    // twice.
    if (m_FillAmount == 1 || m_FillMethod == FillMethod::Stretch) {
        mesh.AddQuad(quad);
        return;
    }
    UIPolygon polygon(quad);
    if (m_FillMethod == FillMethod::Radial) {
        const float mirror = m_IsFillReversed ? -1 : 1;
        // Two cuts can only bound a sector of up to half a turn, so a fill of 0.75 is drawn as 0
        // to 0.5 and then 0.5 to 0.75.
        AddSector(mesh, polygon, whole.Center(), 0, std::min(m_FillAmount, 0.5f), mirror);
        AddSector(mesh, polygon, whole.Center(), 0.5f, m_FillAmount, mirror);
    } else {
        // The comparison serves as the axis: false is 0 for x, true is 1 for y.
        polygon.CutTo(Portion(whole, m_FillMethod == FillMethod::Vertical, m_FillAmount, m_IsFillReversed));
        AddPolygon(mesh, polygon);
    }
}

} // namespace Engine
