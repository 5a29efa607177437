#pragma once

#include "core/GameBehaviour.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "ui/widgets/UIButtonDisable.h"

namespace Vorn {

/// The race on the home: its entry, and the start button with a progress bar while one is running. Only here is a race
/// found to have run out of time.
class ScreenHomeWinStreak : public GameBehaviour {
public:
    /// The home calls this whenever it shows.
    void OnShow();

    /// Set by a win: the next showing of the home may offer a race.
    bool isShowRaceWinStreak = false;

    Ref<UIButtonDisable> btnWinStreak;
    Ref<Node> groupBtnWinStreak;
    Ref<Button> btnStartWinStreak;
    Ref<Image> popUpLocked, popUpUnlocked;
    Ref<Text> txtPopUpNextRoundTime;
    Ref<Image> timerCountdown;
    Ref<Text> txtTimeLeft;
    Ref<Image> progressBarFill;
    Ref<Image> flag;
    Ref<Text> levelProgress;
    Ref<Image> noti;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    std::string TweenPopUpWinStreak() const;
    std::string TweenTextTimeLeftWinStreak() const;
    std::string TweenTextNextRoundWinStreak() const;

    void ShowRunningRace();
    void OfferRace();
    void UpdateWinStreakTimeLeftText();
    void UpdateWinStreakUI();
    void QuitWinStreakProgress();
    void BtnWinStreakFunction();
    void PlayBtnWinStreakFunction();
    void TweenPopUpNoti(Image& bubble);
    void TweenTextPopUpNextRound();
};

} // namespace Vorn
