/*
 * Covers a vehicle with a crate and takes it away again. TriggerBreakAnim only starts the break;
 * the node goes off and onBreakAnimFinish fires when the animator reports that state complete.
 */
#include "zoomjam/vehicle/CarBlindBox.h"

#include "engine/animation/Animator.h"

#include <map>

namespace Vorn::Zoomjam {
namespace {

constexpr std::string_view BREAK = "Break";

/// For each facing, the turn that keeps the question mark upright.
const std::map<std::string_view, float> DictDirection{{"U", 0}, {"D", 180}, {"L", -90}, {"R", 90}};

} // namespace

void CarBlindBox::Init(Action onPutOn, Action onBreak, std::string_view objDir) {
    // Both listeners go in before PutOnBlindBox below, which fires the first signal at once.
    onPutOnBlindBox.Add(*this, std::move(onPutOn));
    onBreakAnimFinish.Add(*this, std::move(onBreak));
    blindBoxAnim->onComplete.Add(*this, [this](std::string_view state) {
        if (state == BREAK)
            OnBreakAnimFinish();
    });
    // A facing other than U, D, L or R makes this lookup throw.
    questionMark->SetLocalEulerAngles({90, 0, DictDirection.at(objDir)});
    PutOnBlindBox();
}

void CarBlindBox::PutOnBlindBox() {
    onPutOnBlindBox();
    SetActive(true);
    questionMark->SetActive(true);
    blindBoxAnim->Play("Idle");
}

void CarBlindBox::TriggerBreakAnim() {
    questionMark->SetActive(false);
    blindBoxAnim->SetTrigger(BREAK);
}

void CarBlindBox::OnBreakAnimFinish() {
    SetActive(false);
    onBreakAnimFinish();
}

} // namespace Vorn::Zoomjam
