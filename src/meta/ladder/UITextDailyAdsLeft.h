#pragma once

#include "engine/canvas/Text.h"
#include "meta/ladder/AdLadder.h"

#include <fmt/format.h>

namespace Vorn {

/// Says, beside an ad button, how many more rewarded ads the day allows.
class UITextDailyAdsLeft : public GameBehaviour {
public:
    /// The one on the same node when it is empty.
    Ref<Text> txtTimesLeft;

protected:
    void OnEnable() override {
        if (!txtTimesLeft)
            txtTimesLeft = GetNode().Get<Text>();
        const int left = AdLadder::STEPS - PlayerData().totalRewardWatchedToday;
        txtTimesLeft->SetText(fmt::format("<color={}>{}</color> times left", left == 1 ? "#FC5E01" : "#31F50A", left));
    }
};

} // namespace Vorn
