#pragma once

#include "ui/screen/ScreenUI.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Vorn {

class DailyChallengeGiftBox;
class DailyChallengeStuckPoint;
class UISkeletonAnimation;
struct DailyChallengeData;

/// Today's place with its three jams, and the gift for clearing them. The home starts each new day; this screen only
/// shows the profile's. Whichever jam is chosen, the level played is the day's next.
class ScreenDailyChallenge : public ScreenUI {
public:
    Ref<Image> imgTextLocation, imgMapLocation;
    Ref<Text> txtLocationName;
    Ref<Image> progressBar;
    Ref<Button> btnHome, btnHomeComeback, btnPlay;
    Ref<Node> particleGiftBoxReady;
    Ref<Node> giftBoxOpen, giftBoxClose, giftBoxReady;
    Ref<UISkeletonAnimation> imgHand;
    Ref<DailyChallengeGiftBox> dailyChallengeGiftBox;
    /// In the order of the place's points.
    std::vector<Ref<DailyChallengeStuckPoint>> dailyChallengeStuckPoints;
    /// The id of the jam being played, which a win notes as cleared.
    int currentStuckPointIndex = 0;

    std::string TweenHandID() const;

    void Show() override;
    void OnShowScreen();
    void SetUIState();
    void SetImageLocation(const DailyChallengeData& data);
    void DisplayStuckPoints(const DailyChallengeData& data);
    void ShowGroupBtn(const Node* group);
    void ShowGiftBoxType(const Node* look);
    void PlayHandAnimation();
    void ResetDailyData();

    void HomeBtnFunction();
    void PlayBtnFunction();
    void GiftBoxBtnFunction();

protected:
    void Start() override { Init(); }

private:
    void Init();
    void PlayAt(int stuckPointId);
    int FirstOpenStuckPoint() const;
    void HideHand();
};

} // namespace Vorn
