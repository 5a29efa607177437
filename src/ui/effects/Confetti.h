#pragma once

#include "core/Vorn.h"
#include "engine/canvas/Graphic.h"

namespace Vorn {

/// Scraps of paper, shot up from the two sides of its rectangle, that tumble down through it.
class Confetti : public Graphic {
public:
    Confetti() { raycastTarget = false; }

    /// Starts afresh, whatever is still in the air.
    void Play();
    bool IsPlaying() const { return !m_Scraps.empty(); }

    /// Each scrap takes one of each; neither may be empty.
    std::vector<Sprite> sprites;
    std::vector<Color> colors;

protected:
    void Update() override;
    void OnDisable() override;
    void BuildMesh(UIMesh& mesh, const Rect& rect) override;

private:
    /// Its path is a function of the time alone. Lengths are fractions of the rectangle.
    struct Scrap {
        Sprite sprite;
        Color color;
        Vec2 start;
        Vec2 reach;
        float delay;
        float fallSpeed;
        float spin;
        float tumble;
    };

    void AddScrap(UIMesh& mesh, const Rect& rect, const Scrap& scrap) const;

    std::vector<Scrap> m_Scraps;
    float m_Time = 0;
};

} // namespace Vorn
