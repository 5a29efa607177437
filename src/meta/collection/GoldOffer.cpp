/*
 * Answers an attempt to buy: a price coloured by what the player's gold covers, a sideways shake
 * of the refused button, and a notice that fades out.
 */
#include "meta/collection/GoldOffer.h"

#include "core/GameBehaviour.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/input/Button.h"
#include "engine/tween/Tweens.h"

namespace Vorn::LevelCollection::GoldOffer {

namespace {

constexpr Color RED{1, 0, 0, 1};
constexpr float NOTICE_SECONDS = 2.5f;
/// The fade starts far above opaque, so that only its last moment shows.
constexpr float NOTICE_START_ALPHA = 255;

} // namespace

// Only compares and takes no gold. A price equal to the player's gold can be paid.
bool ShowPrice(Text& text, int price) {
    const bool canPay = GameAccess::PlayerData().gold >= price;
    text.SetText(std::to_string(price));
    text.SetColor(canPay ? Color::WHITE : RED);
    return canPay;
}

void ShakeRefused(Button& button) {
    // Quick taps would otherwise run several shakes on one button.
    Tweens::KillOwnedBy(button);
    Tweens::ShakePosition(button.GetNode(), 0.2f, {.strength = {50, 0, 0}, .vibrato = 50, .randomness = 0})
        .OwnedBy(button);
}

void FlashNotice(Text& notice, std::string_view tweenID) {
    // Once killed, an earlier fade can no longer reach its end and switch the new notice off.
    Tweens::Kill(tweenID);
    notice.GetNode().SetActive(true);
    notice.SetAlpha(1);
    // The value falls from 255 to 0 and is capped at 1, so the text stays opaque until the value
    // drops below 1.
    Tweens::Value(notice, NOTICE_START_ALPHA, 0, NOTICE_SECONDS,
                  [&notice](float alpha) { notice.SetAlpha(std::min(alpha, 1.0f)); })
        .SetEase(Ease::OutSine)
        .SetId(tweenID)
        .OnComplete([&notice] { notice.GetNode().SetActive(false); });
}

} // namespace Vorn::LevelCollection::GoldOffer
