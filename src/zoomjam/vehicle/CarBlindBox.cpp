#include "zoomjam/vehicle/CarBlindBox.h"

#include "engine/animation/Animator.h"

namespace Vorn::Zoomjam {
namespace {

constexpr std::string_view BREAK = "Break";

float UprightAngle(std::string_view facing) {
    return facing == "D" ? 180.0f : facing == "L" ? -90.0f : facing == "R" ? 90.0f : 0.0f;
}

} // namespace

void CarBlindBox::Init(Action onPutOn, Action onBreak, std::string_view objDir) {
    onPutOnBlindBox.Add(*this, std::move(onPutOn));
    onBreakAnimFinish.Add(*this, std::move(onBreak));
    blindBoxAnim->onComplete.Add(*this, [this](std::string_view state) {
        if (state == BREAK)
            OnBreakAnimFinish();
    });
    questionMark->SetLocalEulerAngles({90, 0, UprightAngle(objDir)});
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
