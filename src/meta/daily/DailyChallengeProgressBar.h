#pragma once

#include "core/GameBehaviour.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"

#include <array>

namespace Vorn {

/// The day's three steps. It catches up with the profile each time it appears.
class DailyChallengeProgressBar : public GameBehaviour {
public:
    static constexpr int STEPS = 3;
    static constexpr std::array<float, STEPS> FILL_VALUE{0, 0.49f, 1};
    static constexpr std::array<float, STEPS> MARKER_POSITION{-360, -30, 325};

    std::vector<Ref<Text>> txtLevel;
    Ref<RectTransform> progressBarMarker;
    Ref<Image> progressBarFill;

    void SetProgressBar();
    void SetFillValue(int levelIndex);
    void SetTextLevelColor(int levelIndex);
    void SetMarkPosition(int levelIndex);

protected:
    void OnEnable() override { SetProgressBar(); }
};

} // namespace Vorn
