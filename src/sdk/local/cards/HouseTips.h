#pragma once

#include "engine/base/Record.h"
#include "engine/render/Sprite.h"

#include <string>
#include <vector>

namespace Sdk::Local {

/// What a house ad says: a tip on how to play.
struct HouseTip {
    Engine::Sprite picture;
    std::string title;
    std::string text;

    void Describe(Engine::Fields& fields) { FIELDS(fields, picture, title, text); }
};

/// The card and the banner that explain one thing of the game, which the game names when it wants them shown.
struct HouseTopic {
    std::string topic;
    HouseTip card;
    HouseTip banner;

    void Describe(Engine::Fields& fields) {
        FIELDS(fields, topic, card, banner);
        fields.Require(!topic.empty(), "topic", "must not be empty");
    }
};

struct HouseTips {
    /// Shown in turn whenever the game names no topic.
    std::vector<HouseTip> cards;
    std::vector<HouseTip> banners;
    std::vector<HouseTopic> topics;

    void Describe(Engine::Fields& fields) {
        FIELDS(fields, cards, banners, topics);
        fields.Require(!cards.empty(), "cards", "must not be empty");
        fields.Require(!banners.empty(), "banners", "must not be empty");
    }
};

} // namespace Sdk::Local
