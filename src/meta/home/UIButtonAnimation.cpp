/*
 * Plays a button's skeleton animation and, when its badge is visible, a pulse on the badge.
 * ResetAnimation undoes both, finding the pulse by its id.
 */
#include "meta/home/UIButtonAnimation.h"

#include "engine/tween/Tweens.h"

namespace Vorn {

namespace {

constexpr float PULSE_SECONDS = 0.8f;
constexpr float PULSE_SCALE = 1.25f;

} // namespace

void UIButtonAnimation::PlayAnimation() {
    skeleton->SetAnimation(0, animationName, isLoop);
    if (!isHaveNoticeIcon || !imgNoticeIcon->GetNode().IsActiveInHierarchy())
        return;
    Node& icon = imgNoticeIcon->GetNode();
    // One loop grows and shrinks the badge in 0.8 seconds; an animation of 4.2 seconds gives 5 - 1
    // = 4 loops.
    Tweens::NewSequence(*this)
        .SetId(TweenID())
        .Append(Tweens::Scale(icon, PULSE_SCALE, PULSE_SECONDS / 2).SetEase(Ease::InOutQuad))
        .Append(Tweens::Scale(icon, 1, PULSE_SECONDS / 2).SetEase(Ease::InOutQuad))
        .SetLoops(static_cast<int>(skeletonAnimDuration / PULSE_SECONDS) - 1, LoopType::Yoyo);
}

void UIButtonAnimation::ResetAnimation() {
    skeleton->ClearTrack(0);
    if (!isHaveNoticeIcon)
        return;
    Tweens::Kill(TweenID());
    // A pulse killed midway leaves the badge enlarged, so the scale is put back here.
    imgNoticeIcon->GetNode().SetLocalScale(1);
}

std::string UIButtonAnimation::TweenID() const {
    return fmt::format("UIButtonAnimation{}", InstanceId());
}

} // namespace Vorn
