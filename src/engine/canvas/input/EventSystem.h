#pragma once

#include "engine/canvas/input/PointerHandlers.h"
#include "engine/canvas/input/TapGuard.h"
#include "engine/scene/System.h"

#include <limits>
#include <optional>
#include <vector>

namespace Engine {

/// Routes the pointer to the interface: presses, clicks, drags and the wheel. A scene has one. Switching it off ends
/// the press and the drag in progress, and the interface hears nothing more until it is on again. A control below a
/// `TapGuard` that holds it back takes no press, and a press that began before the guard let it through never clicks.
/// Every press of the pointer, on or off, whatever takes it, goes into the run of taps that the guards judge, until one
/// clicks a control that it was aimed at.
class EventSystem : public Component, private System {
public:
    /// A control that would take a tap now, and a screen point at which it would.
    struct Tappable {
        PressHandler* handler;
        Vec2 point;
    };

    EventSystem() : System(Phase::Events) {}

    /// The scene's event system, on or off; null when it has none.
    static EventSystem* Current();

    /// Whether a graphic that takes taps lies under the pointer, and so in front of the board.
    static bool IsPointerOverUI();

    /// A point at which a tap would click the handler; nothing when it is hidden, covered, refuses presses or is held
    /// back by a guard.
    static std::optional<Vec2> FindTapPoint(const PressHandler& handler);
    /// In hierarchy order.
    static std::vector<Tappable> Tappables();

    /// A press made now, in the run of taps that it would belong to: a run of its own, unless it would follow the last
    /// press within TapGuard::RUN_GAP_SECONDS and that press clicked nothing.
    static TapGuard::Press PressNow();
    /// Ends the run of taps, as a click does: the next press, however soon, is aimed at something new.
    static void EndRun();

private:
    void Awake() override;
    void OnDisable() override;
    void Step() override;

    TapGuard::Press PressAt(double time) const;
    /// For every press, whatever takes it.
    void CountPress();
    void Press(Vec2 point);
    void Hold(Vec2 point);
    void Release(Vec2 point);
    void EndPress();
    void EndDrag();

    Ref<PressHandler> m_Pressed;
    Ref<DragHandler> m_Grabbed;
    Vec2 m_PressPoint{0};
    /// The last press: a guard that has come down since it began keeps it from clicking.
    TapGuard::Press m_Press;
    /// Never, once a click has ended the run.
    double m_LastPressTime = -std::numeric_limits<double>::infinity();
    bool m_IsDragging = false;
};

} // namespace Engine
