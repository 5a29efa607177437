#pragma once

#include "core/Vorn.h"

#include <string_view>

namespace Engine {
class Button;
class Text;
} // namespace Engine

/// How the maps offer something for gold, and turn down a player who has too little.
namespace Vorn::LevelCollection::GoldOffer {

/// Writes the price, in red when the player cannot pay it. Returns whether they can.
bool ShowPrice(Text& text, int price);

void ShakeRefused(Button& button);

/// Shows the notice for a few seconds. It replaces the tween of that id.
void FlashNotice(Text& notice, std::string_view tweenID);

} // namespace Vorn::LevelCollection::GoldOffer
