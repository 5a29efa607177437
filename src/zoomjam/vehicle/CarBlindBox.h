#pragma once

#include "core/GameBehaviour.h"
#include "engine/base/Action.h"
#include "engine/base/Signal.h"

namespace Engine {
class Animator;
}

namespace Vorn::Zoomjam {

/// The crate that hides a vehicle until a neighbour drives off. Its node is on exactly while it covers the vehicle.
class CarBlindBox : public GameBehaviour {
public:
    /// Has the states "Idle" and "Break"; the end of "Break" takes the box away.
    Ref<Animator> blindBoxAnim;
    /// Lies flat and upright on the screen when its parent's y axis points up from the road.
    Ref<Node> questionMark;
    Signal<> onPutOnBlindBox;
    Signal<> onBreakAnimFinish;

    /// Adds the two listeners and covers a vehicle with that facing.
    void Init(Action onPutOn, Action onBreak, std::string_view objDir);
    void PutOnBlindBox();
    void TriggerBreakAnim();
    void OnBreakAnimFinish();
};

} // namespace Vorn::Zoomjam
