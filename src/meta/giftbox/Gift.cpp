/*
 * Decides what a numbered gift box holds, credits it to the profile and asks for a save. GrantGift
 * chooses by the box's place in a round of four, and the trail and helper grants turn to GrantGold
 * when they have nothing to add. The returned Gift tells the caller what to show.
 */
#include "meta/giftbox/Gift.h"

#include "core/GameBehaviour.h"
#include "core/config/GameConfig.h"
#include "core/config/ShopConfig.h"
#include "core/random/RandomPro.h"

namespace Vorn {

namespace {

constexpr int BOXES_IN_A_ROUND = 4;
constexpr int TRAIL_BOX = 1;
constexpr int HELPER_BOX = 3;
constexpr int PLENTY_OF_A_HELPER = 3;

Gift GrantGold() {
    int& gold = GameAccess::PlayerData().gold;
    gold = PlayerSecret::Credited(gold, Gift::GOLD_AMOUNT);
    return {Gift::Gold};
}

Gift GrantTrail() {
    Gift gift;
    // Both callbacks write the local gift by reference, so one of them has to run before
    // ClaimRandomTrail returns.
    GameAccess::Config().shopConfig->ClaimRandomTrail([&] { gift = GrantGold(); },
                                                      [&](int id) {
                                                          gift = {Gift::Trail, id};
                                                      });
    return gift;
}

Gift GrantHelper(int seed) {
    int& hints = GameAccess::PlayerData().helperHintAmount;
    int& helicopters = GameAccess::PlayerData().helperHelicopterAmount;
    // The smaller stock decides: 3 and 7 give gold, while 2 and 7 still give a helper.
    if (std::min(hints, helicopters) >= PLENTY_OF_A_HELPER)
        return GrantGold();
    const bool isHint = hints == helicopters ? RandomPro(seed).BinaryChoice() : hints < helicopters;
    int& stock = isHint ? hints : helicopters;
    stock = PlayerSecret::Credited(stock, 1);
    return {isHint ? Gift::Hint : Gift::Helicopter};
}

} // namespace

Gift GrantGift(int boxNumber, int seed) {
    // Boxes 1 and 5 land on place 1, box 7 on place 3, and box 4 on place 0, which is gold.
    const int place = boxNumber % BOXES_IN_A_ROUND;
    const Gift gift = place == TRAIL_BOX ? GrantTrail() : place == HELPER_BOX ? GrantHelper(seed) : GrantGold();
    GameAccess::RequestSave();
    return gift;
}

} // namespace Vorn
