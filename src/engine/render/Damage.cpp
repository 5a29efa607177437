#include "engine/render/Damage.h"

#include <cmath>
#include <tuple>

namespace Engine {
namespace {

/// Beyond this many gathered areas, each new one joins one of them, so that a busy frame needs no more memory.
constexpr size_t MOST_GATHERED = 64;
/// Smoothed edges and rounding reach this far past a shape's outline.
constexpr float MARGIN = 2;
/// Beyond this share of the screen, drawing it all costs no more than drawing the parts and copying the rest.
constexpr float MOST_SHARE = 0.5f;
/// What drawing one more area costs beyond its pixels, as pixels: a software rasteriser shades the vertices of every
/// mesh again, and works in tiles of 64 x 64.
constexpr float AREA_OVERHEAD = 128 * 128;

Rect Union(const Rect& a, const Rect& b) {
    return Rect::FromCorners(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

float Area(const Rect& rect) {
    return rect.width * rect.height;
}

} // namespace

Damage::Damage() {
    m_Areas.reserve(MOST_GATHERED);
}

// Once the list is full, an area joins the one that it grows least, which costs a look at each instead of a merge of
// the whole list.
void Damage::Add(const Rect& area) {
    if (m_IsWhole || !(area.width > 0 && area.height > 0))
        return;
    if (m_Areas.size() < MOST_GATHERED)
        return m_Areas.push_back(area);
    Rect* best = nullptr;
    float leastGrowth = INFINITY;
    for (Rect& gathered : m_Areas) {
        const float growth = Area(Union(gathered, area)) - Area(gathered);
        if (growth < leastGrowth)
            std::tie(leastGrowth, best) = std::tuple(growth, &gathered);
    }
    *best = Union(*best, area);
}

void Damage::Clear() {
    m_Areas.clear();
    m_IsWhole = false;
}

/// Joins the two areas whose union costs least more to fill than the two do apart, for as long as that costs less than
/// drawing an area more, or there are more than that many. Areas that overlap are filled twice, which is sound, only
/// slower.
void Damage::Merge(size_t mostAreas) {
    if (mostAreas == 1 && m_Areas.size() > 1) {
        for (const Rect& area : std::span(m_Areas).subspan(1))
            m_Areas[0] = Union(m_Areas[0], area);
        m_Areas.resize(1);
    }
    while (m_Areas.size() > 1) {
        size_t best = 0, other = 1;
        float leastGrowth = INFINITY;
        for (size_t i = 0; i < m_Areas.size(); ++i)
            for (size_t j = i + 1; j < m_Areas.size(); ++j) {
                const float growth = Area(Union(m_Areas[i], m_Areas[j])) - Area(m_Areas[i]) - Area(m_Areas[j]);
                if (growth < leastGrowth)
                    std::tie(leastGrowth, best, other) = std::tuple(growth, i, j);
            }
        if (leastGrowth > AREA_OVERHEAD && m_Areas.size() <= mostAreas)
            return;
        m_Areas[best] = Union(m_Areas[best], m_Areas[other]);
        m_Areas.erase(m_Areas.begin() + static_cast<std::ptrdiff_t>(other));
    }
}

std::span<const Rect> Damage::Areas(Vec2 screenSize, size_t mostAreas) {
    const Rect screen = Rect::FromCorners({0, 0}, screenSize);
    if (!m_IsWhole) {
        for (Rect& area : m_Areas) {
            const Rect grown = area.Grown(Vec2(MARGIN)).Intersection(screen);
            area = Rect::FromCorners(glm::floor(grown.Min()), glm::ceil(grown.Max()));
        }
        std::erase_if(m_Areas, [](const Rect& area) { return Area(area) <= 0; });
        Merge(mostAreas);
        float covered = 0;
        for (const Rect& area : m_Areas)
            covered += Area(area);
        m_IsWhole = covered > MOST_SHARE * Area(screen);
    }
    if (m_IsWhole) {
        m_Areas.assign(1, screen);
    }
    return m_Areas;
}

} // namespace Engine
