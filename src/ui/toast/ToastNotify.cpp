/*
 * Plays the whole life of the toast as one sequence, which hides it at the end.
 */
#include "ui/toast/ToastNotify.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Text.h"

namespace Vorn {
namespace {

constexpr float RISE_TIME = 0.5f;
constexpr float WORLD_HEIGHT = 1;
constexpr float SHOW_TIME = 1.2f;
constexpr float GROWN_SCALE = 1.1f;

} // namespace

void ToastNotify::Show() {
    // A call during the sequence must not start a second one, whose end would compete with the
    // first.
    if (IsShowing())
        return;
    BaseToast::Show();
    Node& node = GetNode();
    node.SetLocalPosition(Vec3(0));
    CanvasGroup& group = *SingleGet<CanvasGroup>();
    group.alpha = 0;
    // Only the height changes; x and z stay where the reset to the parent's middle put them.
    const Vec3 risen(node.Position().x, WORLD_HEIGHT, node.Position().z);
    // The three tweens start together, so the longest sets the length: the text is opaque and
    // risen after 0.5 s, grows on until 1.2 s, then hides.
    Tweens::NewSequence(*this)
        .Join(Tweens::Fade(group, 1, RISE_TIME).SetEase(Ease::InOutQuad))
        .Join(Tweens::Move(node, risen, RISE_TIME).SetEase(Ease::InOutQuad))
        .Join(Tweens::Scale(node, GROWN_SCALE, SHOW_TIME).SetEase(Ease::OutQuad))
        .OnComplete([this] { Hide(); });
}

ToastNotify& ToastNotify::SetContent(std::string_view content) {
    SingleGetChild<Text>(true)->SetText(content);
    return *this;
}

} // namespace Vorn
