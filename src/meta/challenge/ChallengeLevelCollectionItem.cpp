/*
 * Shows one challenge level in its present state and handles buying and playing it. SetData fixes
 * the level, draws it and binds the buttons; the state is read afresh from the player's ladder at
 * each drawing. A purchase changes the profile first and then notifies, upon which the items on
 * show redraw themselves.
 */
#include "meta/challenge/ChallengeLevelCollectionItem.h"

#include "core/audio/AudioController.h"
#include "core/haptics/HapticController.h"
#include "core/util/ListHelper.h"
#include "meta/collection/GoldOffer.h"
#include "services/ServicesController.h"
#include "services/tracking/TrackingEvents.h"

#include <fmt/format.h>

namespace Vorn::LevelCollection {

using ListOps::ListHelper::Contains;

void ChallengeLevelCollectionItem::Start() {
    // The first value of the event must be a bool, or any_cast throws; Unlock sends canPay there.
    Observe(EventList::GamePlay::UNLOCK_CHALLENGE,
            [this](const NotifyData& data) { OnUnlockChallenge(std::any_cast<bool>(data.at(0))); });
}

void ChallengeLevelCollectionItem::SetData(int level) {
    // Comes first, because Display and the button handlers ask Level() which level they are for.
    SetLevel(level);
    GetNode().SetName(fmt::format("Level-{}", level));
    for (Text* text : {txtLevelLocked, txtLevelUnlockable, txtLevelUnlocked, txtLevelFail, txtLevelCompleted})
        text->SetText(std::to_string(level));
    // Clears a pose that the unlock animation may have left on the item.
    skeleton->SetToSetupPose();
    Display(Ladder());

    using Item = ChallengeLevelCollectionItem;
    auto bind = [this](Button& target, void (Item::*action)(), void (Item::*feedback)()) {
        // Without clearing, a second SetData would add the handlers again and one press would buy
        // or play twice.
        target.onClick.Clear();
        target.onClick.Add(*this, action);
        target.onClick.Add(*this, feedback);
    };
    bind(*btnUnlock, &Item::Unlock, &Item::OtherButtonFX);
    bind(*btnPlay, &Item::Play, &Item::PlayButtonFX);
    bind(*btnPlayAgain, &Item::PlayAgain, &Item::PlayButtonFX);
}

void ChallengeLevelCollectionItem::Display(const ChallengeLadder& ladder) {
    const bool isReached = ladder.IsReached(Level());
    const bool isBought = Contains(ladder.unlocked, Level());
    const bool isPlayed = Contains(ladder.played, Level());
    const bool isWon = Contains(ladder.completed, Level());
    // The five states exclude one another as long as a level is reached, bought, played and won in
    // that order. One that is bought and played but not won gives only isPlayedFail.
    Display(!isReached, isReached && !isBought, isBought && !isPlayed, isPlayed && !isWon, isWon, ladder.unlockCost,
            ladder.rewardAmount, ladder.Condition(Level()));
}

void ChallengeLevelCollectionItem::Display(bool isLocked, bool isUnlockable, bool isUnlocked, bool isPlayedFail,
                                           bool isCompleted, int unlockCost, int rewardAmount, std::string_view desc) {
    SetActive(imgLocked, isLocked);
    SetActive(imgUnlockable, isUnlockable);
    SetActive(imgUnlocked, isUnlocked);
    SetActive(imgPlayedFail, isPlayedFail);
    SetActive(imgCompleted, isCompleted);

    txtCompleteLevelX->SetText(desc);
    // Kept for Unlock, so that the price charged is the one displayed.
    m_UnlockCost = unlockCost;
    SetActive(imgUnlockNoti, GoldOffer::ShowPrice(*txtGoldCost, unlockCost));

    // Odd levels show the first reward and even ones the second: level 7 shows reward 1, or its
    // fail variant after a lost try.
    const bool isOdd = Level() % 2 == 1;
    SetActive(imgReward1, isUnlocked && isOdd);
    SetActive(imgReward2, isUnlocked && !isOdd);
    SetActive(imgRewardFail1, isPlayedFail && isOdd);
    SetActive(imgRewardFail2, isPlayedFail && !isOdd);
    for (Text* text : {txtReward1Amount, txtReward2Amount, txtRewardFail1Amount, txtRewardFail2Amount})
        text->SetText(fmt::format("x{}", rewardAmount));
}

void ChallengeLevelCollectionItem::OnUnlockChallenge(bool isAbleToUnlock) {
    // A purchase of any level lowers the gold, so every visible item redraws its price. A refused
    // one changes nothing, and hidden items are skipped.
    if (isAbleToUnlock && GetNode().IsActiveInHierarchy())
        Display(Ladder());
}

void ChallengeLevelCollectionItem::Unlock() {
    // The ladder is const but its lists are references, so push_back below writes to the profile.
    const ChallengeLadder ladder = Ladder();
    // Exactly enough gold will do. The answer is kept, because the payment changes the gold that
    // it was drawn from.
    const bool canPay = PlayerData().gold >= m_UnlockCost;
    if (canPay) {
        PlayerData().SetGold(PlayerData().gold - m_UnlockCost);
        ladder.unlocked.push_back(Level());
    }
    // Refused attempts are reported too, with canPay false.
    Services().PushEvent(TrackingEvent::BuyChallenge(ladder.mode, Level(), canPay));
    if (canPay) {
        // Gold and level have both changed by now, so the save holds the whole purchase.
        RequestSave();
        skeleton->SetAnimation(0, "unlock", false);
    } else {
        GoldOffer::ShakeRefused(*btnUnlock);
    }
    // Comes last, since OnUnlockChallenge redraws from the profile and has to find the level in
    // it.
    EventController::Notify(EventList::GamePlay::UNLOCK_CHALLENGE, {canPay});
}

void ChallengeLevelCollectionItem::Play() {
    // Entered when play starts and not when it ends, so a level that is left without a win shows
    // as failed. PlayAgain adds nothing, which keeps retries from filling the list.
    Ladder().played.push_back(Level());
    PlayAgain();
}

void ChallengeLevelCollectionItem::PlayAgain() {
    const ChallengeLadder ladder = Ladder();
    // Level and mode must be in place before NEW_GAME is raised, for whoever starts the game upon
    // it.
    ladder.currentLevel = Level();
    PlayerData().currentGameMode = ladder.mode;
    Services().PushEvent(TrackingEvent::ChallengeModeEvent("click_btn_play_challenge"));
    EventController::RaiseEvent(EventList::GamePlay::NEW_GAME);
}

void ChallengeLevelCollectionItem::OtherButtonFX() {
    GetAudioController().PlayAudio(EventList::Audio::CLICK_BUTTON_OTHER);
    GetHapticController().PlayHaptic(EventList::Haptic::CLICK_BUTTON_OTHER);
}

// Bound to both play buttons beside their action, and gives only sound and vibration.
void ChallengeLevelCollectionItem::PlayButtonFX() {
    GetAudioController().PlayAudio(EventList::Audio::CLICK_BUTTON_PLAY, /*canReplayWhilePlaying*/ false);
    GetHapticController().PlayHaptic(EventList::Haptic::CLICK_BUTTON_PLAY);
}

} // namespace Vorn::LevelCollection
