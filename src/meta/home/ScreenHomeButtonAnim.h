#pragma once

#include "meta/home/UIButtonAnimation.h"

#include <vector>

namespace Vorn {

/// Lets one unlocked button of the home at a time ask for attention, and never the same one twice running.
class ScreenHomeButtonAnim : public GameBehaviour {
public:
    std::vector<Ref<UIButtonAnimation>> buttonAnimations;
    /// These join the list when their feature is on.
    std::vector<Ref<UIButtonAnimation>> buttonAnimationsGemShop;
    Ref<UIButtonAnimation> btnShopThemeOld;
    Ref<UIButtonAnimation> btnRaceWinStreak;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string TweenID() const;
    void PlayOneAfter(float seconds);
    void PlayOne();

    std::vector<Ref<UIButtonAnimation>> m_ButtonAbleToAnimate;
    Ref<UIButtonAnimation> m_LastBtnAnimation;
};

} // namespace Vorn
