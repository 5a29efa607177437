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

struct HouseTips {
    std::vector<HouseTip> cards;
    std::vector<HouseTip> banners;

    void Describe(Engine::Fields& fields) {
        FIELDS(fields, cards, banners);
        fields.Require(!cards.empty(), "cards", "must not be empty");
        fields.Require(!banners.empty(), "banners", "must not be empty");
    }
};

} // namespace Sdk::Local
