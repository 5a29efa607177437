#pragma once

#include "core/GameBehaviour.h"

namespace Engine {
class Skeleton;
}

namespace Vorn {

struct SkeletonAnimationEntry {
    std::string name;
    bool isLoop = false;
    /// Seconds after the entry before it.
    float delay = 0;
};

/// Plays a list of a skeleton's animations one after another, in a skin of choice.
class UISkeletonAnimation : public GameBehaviour {
public:
    /// Takes the skeleton of its own node, unless it has one, and lists all of its animations and skins.
    void FillFromSkeleton();

    /// The whole list, which must not be empty.
    void PlayAnimation();
    void PlayAnimation(int index);
    void ResetAnimation();

    void PlayAnimationWithSkin(int index) { SetSkinAndPlayAnimation(skins.at(index)); }
    void PlayAnimationWithSkin(std::string_view skinName) { SetSkinAndPlayAnimation(skinName); }
    void SetSkinAndPlayAnimation(std::string_view skinName);
    /// Whether there is more than one skin to choose from.
    bool IsHaveSkin() const;

    bool isAutoPlay = true;
    bool isResetOnDisable = true;
    Ref<Skeleton> skeleton;
    std::vector<SkeletonAnimationEntry> animations;
    std::vector<std::string> skins;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Vorn
