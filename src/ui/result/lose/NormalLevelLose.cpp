/*
 * Routes each kind of saga loss to its panel and hides the others. The crash panels are filled in
 * before they are shown, and the counts kept here tell them how often the level has been lost that
 * way.
 */
#include "ui/result/lose/NormalLevelLose.h"

#include "services/ServicesController.h"
#include "services/tracking/TrackingEvents.h"
#include "ui/result/lose/LoseTypeCarCrash.h"
#include "ui/result/lose/LoseTypeTrainCrash.h"

namespace Vorn {

void NormalLevelLose::Show(bool isShow) {
    SetActive(isShow);
    if (isShow)
        SetActive(btnHome, HasModeHome());
}

// Call it once for each loss, as a train crash raises its count here.
void NormalLevelLose::SetGameOverType(LoseType loseType) {
    switch (loseType) {
    case LoseType::OutOfMoves: return ShowGroupObj(objOutOfMoves);
    case LoseType::DontHitObstacle: return ShowGroupObj(objDontHitObstacle);
    case LoseType::CarCrash:
    case LoseType::CarCrashBarrierV2:
    case LoseType::DontHitPedestrian:
        objCarCrash->SetGameOverType(loseType, carCrashLoseCount);
        return ShowGroupObj(&objCarCrash->GetNode());
    case LoseType::TrainCrash:
        // Raised first, so the first crash passes 1 and earns 20 seconds; passing 0 would offer
        // none.
        objTrainCrash->SetGameOverType(loseType, ++trainCrashLoseCount);
        return ShowGroupObj(&objTrainCrash->GetNode());
    case LoseType::TimeUp:
    case LoseType::Stuck: return;
    }
}

void NormalLevelLose::Awake() {
    OnClick(*btnHome, HomeBtnFunction);
}

// Takes one of the four nodes below; a new panel has to join the list, or it would never be
// switched off.
void NormalLevelLose::ShowGroupObj(const Node* panel) {
    for (Node* candidate :
         {objOutOfMoves.Get(), objDontHitObstacle.Get(), &objCarCrash->GetNode(), &objTrainCrash->GetNode()})
        SetActiveObjectIfMatch(candidate, panel);
}

void NormalLevelLose::HomeBtnFunction() {
    Services().PushEvent(TrackingEvent::ClickBtnUnpuzzlePosition("home", "lose_level"));
    GoHome("home_lose_normal");
}

} // namespace Vorn
