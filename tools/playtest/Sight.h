#pragma once

#include "engine/base/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Node;
}

/// What a player would see of the running game, and could tap.
namespace Playtest {

/// Where a finger would reach something, or why it cannot.
struct TapSpot {
    std::optional<Engine::Vec2> point;
    std::string reason;
    /// A guard holds it back: what it lies on has only just come into view, or it waits for a look or a pause.
    bool isHeldBack = false;
    /// When it is held back, the real time from which it takes a tap: infinity while a show is under way.
    double readyTime = 0;

    explicit operator bool() const { return point.has_value(); }
};

/// The nodes that are active in the hierarchy and have that name. "Shop/btnClose" asks for a node "btnClose" anywhere
/// below one named "Shop".
std::vector<Engine::Node*> FindNodes(std::string_view name);

/// A point at which a tap reaches the node: a control of the canvas, or a collider in the scene.
TapSpot FindTap(const Engine::Node& node);
/// The same for the first node of that name that can take a tap, or for the developer GUI's control with that text.
TapSpot FindTap(std::string_view name);

/// The texts on the screen, without their tags, in drawing order. A text behind a popup's backdrop still counts.
std::vector<std::string> VisibleTexts();

struct VisibleButton {
    std::string name;
    Engine::Vec2 point;
};

/// The controls that can take a tap now.
std::vector<VisibleButton> VisibleButtons();

/// Longer than anything takes to come into view and be seen.
inline constexpr double MOST_SHOWING_SECONDS = 3;

/// Whether a shown control is held back because what it lies on has only just come into view.
bool IsAnythingHeldBack();

} // namespace Playtest
