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
/// It remembers whether the last press, whatever took it, landed on the board, which is wherever the interface is not.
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

    /// A press made now, after the last one.
    static TapGuard::Press PressNow();

private:
    void Awake() override;
    void OnDisable() override;
    void Step() override;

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
    /// When the last press began, if it landed on the board; never, otherwise.
    double m_BoardPressTime = -std::numeric_limits<double>::infinity();
    bool m_IsDragging = false;
};

} // namespace Engine
