/*
 * Points a mask and a talk box at the notice board of the level's first train, then closes itself
 * after three seconds. Every tween shares the id from TweenID, so OnDisable can end them all
 * together.
 */
#include "ui/tutorial/PopUpTutorialTrainTimer.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "ui/UIGroup.h"
#include "ui/widgets/Utilities.h"
#include "zoomjam/ZoomjamGroup.h"
#include "zoomjam/board/ZoomjamLevel.h"
#include "zoomjam/objects/Train.h"
#include "zoomjam/objects/TrainNoticeBoard.h"

namespace Vorn {

void PopUpTutorialTrainTimer::Show() {
    if (GetZoomjamLevel().listTrain.empty())
        return;
    ScreenUI::Show();
    // The countdown carries the shared id as well, so a popup disabled early is not hidden later
    // by a leftover delay.
    Tweens::Delay(*this, 3, [this] { Hide(); }).SetId(TweenID());
    OnShow();
}

void PopUpTutorialTrainTimer::OnShow() {
    const Vec3 board = GetZoomjamLevel().listTrain[0]->noticeBoard->GetNode().Position();
    // The notice board stands in the world and the popup on a canvas, so its position is converted
    // through the game camera first.
    const Vec2 point = Utilities::ConvertWorldToRectTransform(*UI().canvas, *GetZoomjam().mainCamera, board);
    const auto popUp = [this](Image& image, Vec2 place, float fromScale) {
        image.GetRectTransform().SetAnchoredPosition(place);
        image.GetNode().SetLocalScale(fromScale);
        Tweens::Scale(image.GetNode(), 1, 0.5f).SetId(TweenID());
    };
    // The mask shrinks from ten times its size onto the board, while the talk box grows from
    // nothing 120 units above it.
    popUp(*mask, point, 10);
    popUp(*talkbox, point + Vec2(0, 120), 0);
}

void PopUpTutorialTrainTimer::LateUpdate() {
    Utilities::Smoothing(mask, 1);
}

void PopUpTutorialTrainTimer::OnDisable() {
    Tweens::Kill(TweenID());
}

} // namespace Vorn
