#pragma once

#include "engine/animation/Skeleton.h"
#include "meta/challenge/ChallengeLadder.h"
#include "meta/collection/BaseLevelCollectionItem.h"

namespace Vorn::LevelCollection {

/// One level of a challenge map: locked, for sale, open, lost, or won. It sells the level and starts it.
class ChallengeLevelCollectionItem : public BaseLevelCollectionItem {
public:
    ChallengeLevelCollectionItemType challengeLevelCollectionItemType = ChallengeLevelCollectionItemType::Hard;

    Ref<Image> imgLocked;
    Ref<Text> txtCompleteLevelX, txtLevelLocked;

    Ref<Image> imgUnlockable, imgUnlockNoti;
    Ref<Button> btnUnlock;
    Ref<Text> txtGoldCost, txtLevelUnlockable;

    /// Reward 1 is that of the odd levels, and reward 2 that of the even ones.
    Ref<Image> imgUnlocked;
    Ref<Button> btnPlay;
    Ref<Node> imgReward1, imgReward2;
    Ref<Text> txtReward1Amount, txtReward2Amount, txtLevelUnlocked;

    Ref<Image> imgPlayedFail;
    Ref<Button> btnPlayAgain;
    Ref<Node> imgRewardFail1, imgRewardFail2;
    Ref<Text> txtRewardFail1Amount, txtRewardFail2Amount, txtLevelFail;

    Ref<Image> imgCompleted;
    Ref<Text> txtLevelCompleted;

    /// Plays "unlock" when the level is bought.
    Ref<Skeleton> skeleton;

    void SetData(int level) override;
    /// Only the nodes past the end of the ladder are locked in the map's sense, and those are hidden.
    void SetLevelState(bool isLock, bool /*isCurrentPlay*/) override { SetActive(!isLock); }
    using BaseLevelCollectionItem::SetLevelState;

    void DisplayChallengeHard() { Display(ChallengeLadder::Of(ChallengeLevelCollectionItemType::Hard)); }
    void DisplayChallengeCrazy() { Display(ChallengeLadder::Of(ChallengeLevelCollectionItemType::Crazy)); }
    void Display(bool isLocked, bool isUnlockable, bool isUnlocked, bool isPlayedFail, bool isCompleted, int unlockCost,
                 int rewardAmount, std::string_view desc);
    void OnUnlockChallenge(bool isAbleToUnlock);
    void OtherButtonFX();
    void PlayButtonFX();

protected:
    void Start() override;

private:
    ChallengeLadder Ladder() const { return ChallengeLadder::Of(challengeLevelCollectionItemType); }
    void Display(const ChallengeLadder& ladder);
    void Unlock();
    void Play();
    void PlayAgain();

    int m_UnlockCost = 0;
};

} // namespace Vorn::LevelCollection
