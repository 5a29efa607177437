/*
 * Finds where a tap would reach something and lists what the screen shows, from two sources: the
 * scene's nodes and the items of the developer GUI. A name is looked up among the GUI's items
 * first, then among the nodes, and a node leads on to its press handler or, failing that, to its
 * collider. Where no tap gets through, the answer carries a reason for the script's author.
 * Nothing is kept between calls, so an answer holds only for the moment of asking.
 */
#include "playtest/Sight.h"

#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/input/EventSystem.h"
#include "engine/canvas/input/TapGuard.h"
#include "engine/gui/Gui.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Global.h"

using namespace Engine;

namespace Playtest {
namespace {

template <class... Args>
TapSpot Refusal(fmt::format_string<Args...> format, Args&&... args) {
    return {std::nullopt, fmt::format(format, std::forward<Args>(args)...)};
}

/// `path` is what is still to be matched, from this node down.
void Collect(Node& node, std::string_view path, std::vector<Node*>& found) {
    // An inactive node hides all that is below it, so the search ends here for the whole branch.
    if (!node.IsActiveSelf())
        return;
    const std::string& name = node.Name();
    // For "Shop/btnClose" the node "Shop" cuts the path to "btnClose" for its own branch only, as
    // the view is passed by value. Nodes in between that match nothing pass the path on as it is.
    // A match is still searched below, so a parent comes before a child of the same name.
    if (path == name)
        found.push_back(&node);
    else if (path.starts_with(name) && path[name.size()] == '/')
        path.remove_prefix(name.size() + 1);
    for (Node* child : node.Children())
        Collect(*child, path, found);
}

bool IsHeldBack(const PressHandler& handler) {
    // A control that is off or not interactable does not count as held back, since waiting for the
    // guard would not free it.
    return handler.IsRunning() && handler.CanBePressed() &&
           !TapGuard::Admits(handler.GetNode(), EventSystem::PressNow());
}

TapSpot FindOnControl(const PressHandler& handler) {
    const std::string path = handler.GetNode().Path();
    // The event system itself decides whether a tap gets through. All the checks below only look
    // for the reason it does not, and the last refusal takes what the others leave.
    if (const auto point = EventSystem::FindTapPoint(handler))
        return {point};
    if (!EventSystem::Current() || !EventSystem::Current()->IsRunning())
        return Refusal("{} cannot be tapped while the event system is off", path);
    if (!handler.IsRunning() || !handler.CanBePressed())
        return Refusal("{} is not interactable", path);
    if (IsHeldBack(handler)) {
        TapSpot spot = Refusal("{} is held back by the guard of what it lies on", path);
        spot.isHeldBack = true;
        // Measured against the same clock as the guard's own check, so that a caller can tell how
        // long to wait.
        spot.readyTime = TapGuard::ReadyTime(handler.GetNode(), EventSystem::PressNow());
        return spot;
    }
    const auto* rect = handler.GetNode().Get<RectTransform>();
    if (const Graphic* cover = rect ? Global<CanvasSystem>().Raycast(rect->ScreenRect().Center()) : nullptr)
        return Refusal("{} is covered by {}", path, cover->GetNode().Path());
    return Refusal("{} is off the screen, or has no graphic that takes taps", path);
}

TapSpot FindOnCollider(const BoxCollider& collider, const Node& target) {
    const Camera* camera = Camera::Current();
    // Without a camera the point becomes (-1, -1), which no screen contains, so the next check
    // refuses it.
    const Vec2 point = camera ? camera->WorldToScreenPoint(collider.WorldBox().center) : Vec3(-1);
    if (!Rect::FromCorners({0, 0}, Screen::Size()).Contains(point))
        return Refusal("{} is off the screen", target.Path());
    // A canvas graphic at that point would take the tap before the scene does.
    if (const Graphic* cover = Global<CanvasSystem>().Raycast(point))
        return Refusal("{} is covered by {}", target.Path(), cover->GetNode().Path());
    return {point};
}

} // namespace

std::vector<Node*> FindNodes(std::string_view name) {
    std::vector<Node*> found;
    Collect(Node::Root(), name, found);
    return found;
}

TapSpot FindTap(const Node& node) {
    if (!node.IsActiveInHierarchy())
        return Refusal("{} is not shown", node.Path());
    // A press handler is preferred; the collider is looked at only where there is none.
    if (const auto* handler = node.GetInChildren<PressHandler>())
        return FindOnControl(*handler);
    if (const auto* collider = node.GetInChildren<BoxCollider>(); collider && collider->IsRunning())
        return FindOnCollider(*collider, node);
    return Refusal("{} has nothing that takes taps", node.Path());
}

TapSpot FindTap(std::string_view name) {
    for (const Gui::Item& item : Global<Gui>().Items())
        if (item.name == name)
            return {item.point};
    // This reason stands only when no node has the name. Otherwise each node that refuses replaces
    // it, and the first that can be tapped ends the replacing. If all refuse, the reason is that
    // of the last node.
    TapSpot spot = Refusal("nothing named \"{}\" is shown", name);
    for (const Node* node : FindNodes(name))
        if (!spot)
            spot = FindTap(*node);
    return spot;
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const Graphic* graphic : Global<CanvasSystem>().VisibleGraphics())
        if (const auto* text = dynamic_cast<const Text*>(graphic))
            texts.push_back(StripRichText(text->GetText()));
    // The GUI's texts follow all those of the canvas.
    for (const Gui::Item& item : Global<Gui>().Items())
        texts.push_back(item.text);
    std::erase(texts, "");
    return texts;
}

std::vector<VisibleButton> VisibleButtons() {
    std::vector<VisibleButton> buttons;
    for (const auto& [handler, point] : EventSystem::Tappables())
        buttons.push_back({handler->GetNode().Name(), point});
    for (const Gui::Item& item : Global<Gui>().Items())
        if (!item.name.empty())
            buttons.push_back({item.name, item.point});
    return buttons;
}

bool IsAnythingHeldBack() {
    // IsHeldBack asks each handler whether it is running, so a control that is switched off does
    // not count.
    const auto handlers = Node::Root().GetAllInChildren<PressHandler>();
    return std::ranges::any_of(handlers, [](const PressHandler* handler) { return IsHeldBack(*handler); });
}

} // namespace Playtest
