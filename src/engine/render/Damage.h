#pragma once

#include "engine/base/Geometry.h"

#include <span>
#include <vector>

namespace Engine {

/// The parts of the screen whose picture differs from the one drawn last, in pixels from the bottom left. The passes
/// add to it while a frame is prepared; the renderer then draws again only what it covers, as a few rectangles.
class Damage {
public:
    /// Each rectangle costs the frame's draw calls once more, though only its pixels are filled.
    static constexpr size_t MOST_AREAS = 8;

    Damage();

    bool IsEmpty() const { return !m_IsWhole && m_Areas.empty(); }
    /// Whether it covers the whole screen, which Areas also decides.
    bool IsWhole() const { return m_IsWhole; }
    void AddWhole() { m_IsWhole = true; }
    /// An area with no size counts for nothing.
    void Add(const Rect& area);
    void Clear();

    /// Whole pixels within a screen of that size, wide enough for the blurred and smoothed edges of what changed, and
    /// at most that many. Becomes the whole screen when that is nearly what they cover.
    std::span<const Rect> Areas(Vec2 screenSize, size_t mostAreas = MOST_AREAS);

private:
    void Merge(size_t mostAreas);

    std::vector<Rect> m_Areas;
    bool m_IsWhole = false;
};

} // namespace Engine
