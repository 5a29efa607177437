/*
 * Plays a list of skeleton animations on track 0: the first is set at once and the others are
 * queued behind it. The list can be filled from the skeleton, and enabling or disabling the node
 * can start or reset playback.
 */
#include "ui/widgets/UISkeletonAnimation.h"

#include "engine/animation/Skeleton.h"

namespace Vorn {

void UISkeletonAnimation::FillFromSkeleton() {
    // A skeleton that is already assigned keeps its lists untouched.
    if (skeleton)
        return;
    skeleton = GetNode().Get<Skeleton>();
    animations.clear();
    for (const Clip& clip : skeleton->Clips().clips)
        animations.push_back({clip.name});
    if (!IsHaveSkin())
        return;
    skins.clear();
    for (const Clip& skin : skeleton->Clips().skins)
        skins.push_back(skin.name);
}

void UISkeletonAnimation::OnEnable() {
    if (isAutoPlay)
        PlayAnimation();
}

void UISkeletonAnimation::OnDisable() {
    if (isResetOnDisable)
        ResetAnimation();
}

void UISkeletonAnimation::PlayAnimation() {
    // This must stay ahead of the loop: on an empty list `at` throws here, before subspan(1) would
    // be undefined.
    PlayAnimation(0);
    for (const SkeletonAnimationEntry& entry : std::span(animations).subspan(1))
        skeleton->AddAnimation(0, entry.name, entry.isLoop, entry.delay);
}

void UISkeletonAnimation::PlayAnimation(int index) {
    const SkeletonAnimationEntry& entry = animations.at(index);
    skeleton->SetAnimation(0, entry.name, entry.isLoop);
}

void UISkeletonAnimation::ResetAnimation() {
    skeleton->SetToSetupPose();
}

void UISkeletonAnimation::SetSkinAndPlayAnimation(std::string_view skinName) {
    skeleton->SetSkin(skinName);
    skeleton->SetToSetupPose();
    PlayAnimation();
}

bool UISkeletonAnimation::IsHaveSkin() const {
    // Also false while no skeleton is assigned.
    return skeleton && skeleton->Clips().skins.size() > 1;
}

} // namespace Vorn
