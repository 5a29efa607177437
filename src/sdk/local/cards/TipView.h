#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "sdk/local/cards/HouseTips.h"

namespace Sdk::Local {

/// The part of a house ad that shows its tips in turn.
struct TipView {
    std::vector<HouseTip> tips;
    Engine::Ref<Engine::Image> imgTip;
    Engine::Ref<Engine::Text> txtTipTitle;
    Engine::Ref<Engine::Text> txtTip;
    size_t shownCount = 0;

    void ShowNext() {
        const HouseTip& tip = tips[shownCount++ % tips.size()];
        imgTip->SetSprite(tip.picture);
        txtTipTitle->SetText(tip.title);
        txtTip->SetText(tip.text);
    }
};

} // namespace Sdk::Local
