#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "sdk/local/cards/HouseTips.h"

#include <functional>
#include <map>
#include <string_view>

namespace Sdk::Local {

/// The part of a house ad that shows its tips: the one on the topic that the game names, or else the next of the
/// others in turn.
struct TipView {
    std::vector<HouseTip> tips;
    std::map<std::string, HouseTip, std::less<>> topicTips;
    /// The game's topic of the moment, empty for none. Asked at every showing, and for a banner at every frame, so it
    /// must not allocate.
    std::function<std::string_view()> topic;
    Engine::Ref<Engine::Image> imgTip;
    Engine::Ref<Engine::Text> txtTipTitle;
    Engine::Ref<Engine::Text> txtTip;
    size_t shownCount = 0;
    /// The topic of the tip on show, empty for one of the others.
    std::string shownTopic;

    /// The topic that the game names, when there is a tip on it.
    std::string_view WantedTopic() const {
        const std::string_view wanted = topic ? topic() : std::string_view();
        return topicTips.contains(wanted) ? wanted : std::string_view();
    }

    void ShowNext() {
        shownTopic = WantedTopic();
        const auto onTopic = topicTips.find(shownTopic);
        Show(onTopic != topicTips.end() ? onTopic->second : tips[shownCount++ % tips.size()]);
    }

    /// Whatever the game names: false, showing nothing, when there is no tip on that topic.
    bool ShowTopic(std::string_view wanted) {
        const auto onTopic = topicTips.find(wanted);
        if (onTopic == topicTips.end())
            return false;
        shownTopic = wanted;
        Show(onTopic->second);
        return true;
    }

private:
    void Show(const HouseTip& tip) {
        imgTip->SetSprite(tip.picture);
        txtTipTitle->SetText(tip.title);
        txtTip->SetText(tip.text);
    }
};

} // namespace Sdk::Local
