/*
 * Turns the pointer's state at each step into taps, drags and wheel turns for the handlers under
 * it. One press may hold both a PressHandler and a DragHandler until the pointer slides far
 * enough; then the drag wins and the press ends without a click. HandlerAt finds handlers by
 * walking up from the graphic that CanvasSystem hits. FindTapPoint and Tappables use the same
 * lookup and the same guards to tell where a tap would land.
 */
#include "engine/canvas/input/EventSystem.h"

#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/input/TapGuard.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Global.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

#include <utility>

namespace Engine {

namespace {

/// How far a finger may slide and still tap, as a part of the screen's height.
constexpr float DRAG_THRESHOLD = 0.01f;

/// Where to try a tap along each side of a graphic, best first.
constexpr float TAP_FRACTIONS[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};

struct SceneEventSystem {
    Ref<EventSystem> current;
};

bool HasSlid(Vec2 from, Vec2 to) {
    // On a screen 2000 pixels high the limit is 20 pixels, in any direction.
    return glm::distance(from, to) > DRAG_THRESHOLD * Screen::Size().y;
}

template <class Handler>
Handler* HandlerAt(Vec2 point) {
    const Graphic* hit = Global<CanvasSystem>().Raycast(point);
    // A handler that is not running is passed over and the search goes on to its ancestors.
    for (Node* node = hit ? &hit->GetNode() : nullptr; node; node = node->Parent())
        if (auto* handler = node->Get<Handler>(); handler && handler->IsRunning())
            return handler;
    return nullptr;
}

/// A pressed button may shrink away from under a pointer that has not moved, which is still a tap.
bool IsStillOver(const PressHandler& pressed, Vec2 pressPoint, Vec2 point) {
    // The second case needs the point to lie outside the handler's present rectangle. If it lies
    // inside and something else is hit, the handler is covered and the tap does not count.
    return HandlerAt<PressHandler>(point) == &pressed ||
           (!HasSlid(pressPoint, point) && !RectTransform::Of(pressed.GetNode()).ScreenRect().Contains(point));
}

/// Whether the press may click the handler, as far as the handler and the guards above it can tell.
bool Takes(const PressHandler& handler, const TapGuard::Press& press) {
    return handler.IsRunning() && handler.CanBePressed() && TapGuard::Admits(handler.GetNode(), press);
}

std::optional<Vec2> FindPointOn(const Graphic& graphic, const PressHandler& handler) {
    const Rect area = graphic.GetRectTransform().ScreenRect();
    // Only the part on the screen is searched, and a part under one pixel wide or high counts as
    // nothing.
    const Vec2 min = glm::max(area.Min(), Vec2(0));
    const Vec2 size = glm::min(area.Max(), Screen::Size()) - min;
    if (size.x < 1 || size.y < 1)
        return std::nullopt;
    // Tries up to 25 points, the centre first. Each goes through a real raycast, because a mask or
    // another graphic may hide some of them.
    for (const float y : TAP_FRACTIONS)
        for (const float x : TAP_FRACTIONS)
            if (const Vec2 point = min + size * Vec2(x, y); HandlerAt<PressHandler>(point) == &handler)
                return point;
    return std::nullopt;
}

} // namespace

EventSystem* EventSystem::Current() {
    return Global<SceneEventSystem>().current;
}

bool EventSystem::IsPointerOverUI() {
    return Global<CanvasSystem>().Raycast(Input::PointerPosition()) != nullptr;
}

std::optional<Vec2> EventSystem::FindTapPoint(const PressHandler& handler) {
    if (!Current() || !Current()->IsRunning() || !Takes(handler, PressNow()))
        return std::nullopt;
    for (const Graphic* graphic : handler.GetNode().GetAllInChildren<Graphic>())
        if (const auto point = graphic->raycastTarget ? FindPointOn(*graphic, handler) : std::nullopt)
            return point;
    return std::nullopt;
}

std::vector<EventSystem::Tappable> EventSystem::Tappables() {
    std::vector<Tappable> tappables;
    for (PressHandler* handler : Node::Root().GetAllInChildren<PressHandler>())
        if (const auto point = FindTapPoint(*handler))
            tappables.push_back({handler, *point});
    return tappables;
}

TapGuard::Press EventSystem::PressNow() {
    TapGuard::Press press{Time::RealNow()};
    if (Current())
        press.boardTime = Current()->m_BoardPressTime;
    return press;
}

void EventSystem::Awake() {
    Global<SceneEventSystem>().current = this;
}

void EventSystem::OnDisable() {
    EndPress();
    EndDrag();
}

void EventSystem::Step() {
    // Presses are counted before the running check, so that the time of the last press on the
    // board stays right while this component is off.
    if (Input::PointerDown())
        CountPress();
    if (!IsRunning())
        return;
    const Vec2 point = Input::PointerPosition();
    if (Input::PointerDown())
        Press(point);
    else if (Input::PointerUp())
        Release(point);
    else if (Input::PointerHeld())
        Hold(point);
    else if (DragHandler* handler = Input::Wheel() != 0 ? HandlerAt<DragHandler>(point) : nullptr)
        handler->OnWheel(Input::Wheel());
}

void EventSystem::CountPress() {
    // Taken before m_BoardPressTime is updated, so the press carries the time of the board press
    // before it and not its own.
    m_Press = PressNow();
    // A press on the UI sets the time to minus infinity, which leaves no earlier board press for
    // the next one to be compared with.
    m_BoardPressTime = IsPointerOverUI() ? -std::numeric_limits<double>::infinity() : m_Press.time;
}

void EventSystem::Press(Vec2 point) {
    // Ends whatever an earlier press left behind, so that its handlers get their closing calls
    // before new ones are taken.
    EndPress();
    EndDrag();
    m_PressPoint = point;
    if ((m_Grabbed = HandlerAt<DragHandler>(point)))
        m_Grabbed->OnGrab();
    if (PressHandler* handler = HandlerAt<PressHandler>(point); handler && Takes(*handler, m_Press)) {
        m_Pressed = handler;
        handler->OnPointerDown();
    }
}

void EventSystem::Hold(Vec2 point) {
    if (!m_Grabbed || !m_Grabbed->IsRunning())
        return EndDrag();
    if (!m_IsDragging && HasSlid(m_PressPoint, point)) {
        // The press ends before the drag begins, so its handler gets OnPointerUp and no later
        // click. The drag starts from the press point and receives the current point straight
        // after, which keeps the distance already slid.
        EndPress();
        m_IsDragging = true;
        m_Grabbed->OnBeginDrag(m_PressPoint);
    }
    if (m_IsDragging)
        m_Grabbed->OnDrag(point);
}

void EventSystem::Release(Vec2 point) {
    // A slide that first passes the threshold on the release itself still becomes a drag here, and
    // so does not click.
    Hold(point);
    EndDrag();
    // EndPress clears m_Pressed, so the handler is kept here for the click. Whether the pointer is
    // over it is settled before OnPointerUp, which may change what lies there.
    const Ref<PressHandler> pressed = m_Pressed;
    const bool isOver = pressed && IsStillOver(*pressed, m_PressPoint, point);
    EndPress();
    // Asks again with the press recorded at pointer down, since the handler may have stopped
    // accepting presses in the meantime.
    if (isOver && Takes(*pressed, m_Press))
        pressed->OnPointerClick();
}

void EventSystem::EndPress() {
    // The member is cleared before the call, so a callback that leads back here, for instance by
    // disabling this component, does not send OnPointerUp twice.
    if (PressHandler* pressed = std::exchange(m_Pressed, nullptr))
        pressed->OnPointerUp();
}

void EventSystem::EndDrag() {
    DragHandler* grabbed = std::exchange(m_Grabbed, nullptr);
    // The exchange stands first so that the flag is cleared even when the grabbed handler is gone.
    // A grab that never became a drag gets no OnEndDrag.
    if (std::exchange(m_IsDragging, false) && grabbed)
        grabbed->OnEndDrag();
}

} // namespace Engine
