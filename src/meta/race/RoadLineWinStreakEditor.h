#pragma once

#include "core/GameBehaviour.h"
#include "engine/canvas/RectTransform.h"

namespace Vorn {

/// Spaces out the marks along the two sides of the track, while that is being laid out.
class RoadLineWinStreakEditor : public GameBehaviour {
public:
    void SetPos() const {
        LineUp(roadLineLeftRect, x);
        LineUp(roadlineRightRect, -x);
    }

    std::vector<Ref<RectTransform>> roadLineLeftRect, roadlineRightRect;
    float x = 0;
    float yStart = 0;
    float distance = 0;

private:
    void LineUp(const std::vector<Ref<RectTransform>>& marks, float side) const {
        for (size_t i = 0; i < marks.size(); i++)
            marks[i]->SetAnchoredPosition({side, yStart + distance * static_cast<float>(i)});
    }
};

} // namespace Vorn
