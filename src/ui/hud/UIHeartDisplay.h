#pragma once

#include "core/GameBehaviour.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/input/Button.h"

namespace Vorn {

/// The lives of a level: two hearts, and a third place that offers an extra one until that has been had.
class UIHeartDisplay : public GameBehaviour {
public:
    Ref<Image> imgFirstHeart, imgSecondHeart, imgExtraHeart;
    Ref<Image> imgIconAdd;
    Ref<Button> btnAddHeart;

    /// `remainingHearts` counts the extra one too.
    void SetRemainingHearts(int remainingHearts, bool isHaveExtraHeart, bool claimedExtraHeart);

private:
    void Awake() override;
};

} // namespace Vorn
