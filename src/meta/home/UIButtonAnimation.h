#pragma once

#include "core/GameBehaviour.h"
#include "engine/animation/Skeleton.h"
#include "engine/canvas/Image.h"

namespace Vorn {

/// How one button of the home asks for attention.
class UIButtonAnimation : public GameBehaviour {
public:
    Ref<Skeleton> skeleton;
    std::string animationName;
    float skeletonAnimDuration = 0;
    bool isLoop = false;
    int unlockLevel = 0;
    /// A badge that shows pulses along with the animation.
    bool isHaveNoticeIcon = false;
    Ref<Image> imgNoticeIcon;

    void PlayAnimation();
    void ResetAnimation();

private:
    std::string TweenID() const;
};

} // namespace Vorn
