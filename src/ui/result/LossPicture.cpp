/*
 * Picks a picture and a caption for the way the level was lost, each time the node is enabled. The
 * loss type is read from the lose screen at that moment, so it must be set before this node is
 * switched on.
 */
#include "ui/result/LossPicture.h"

#include "ui/UIGroup.h"
#include "ui/level/ScreenLevelLose.h"

namespace Vorn {

namespace {

struct Story {
    const char* picture;
    // May be a view because the captions are string literals, which outlive it.
    std::string_view caption;
};

Story StoryOf(LoseType loseType, GameMode mode) {
    switch (loseType) {
    case LoseType::OutOfMoves: return {"lose/out_of_moves", "No moves left!"};
    case LoseType::DontHitObstacle: return {"lose/obstacle", "Don't hit the obstacles!"};
    case LoseType::CarCrashBarrierV2: return {"lose/barrier_crash", "Wait for the barrier to open!"};
    case LoseType::DontHitPedestrian: return {"lose/pedestrian", ""};
    case LoseType::Stuck: return {"lose/stuck", "Every car is stuck!"};
    case LoseType::TrainCrash: return {"lose/train_crash", "Clear the rails for the train!"};
    // The only loss whose story depends on the mode.
    case LoseType::TimeUp:
        return mode == GameMode::Rescue ? Story{"lose/rescue_failed", "Help came too late!"}
                                        : Story{"lose/time_up", "The clock ran out!"};
    // Breaks out to the final return, which also serves a value that no case names.
    case LoseType::CarCrash: break;
    }
    return {"lose/car_crash", "That way was blocked!"};
}

} // namespace

void LossPicture::OnEnable() {
    const Story story = StoryOf(UI().GetScreenLevelLose()->GameOverType(), PlayerData().currentGameMode);
    imgLoss->SetSprite(story.picture);
    txtLoss->SetText(std::string(story.caption));
    // An empty caption hides the text; the next loss with a caption shows it again.
    SetActive(txtLoss, !story.caption.empty());
}

} // namespace Vorn
