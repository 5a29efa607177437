/*
 * Combines the groups on a node and its ancestors by recursing to the root: alphas multiply, and
 * one group that is not interactable settles it for everything below.
 */
#include "engine/canvas/CanvasGroup.h"

#include "engine/scene/Node.h"

namespace Engine {
namespace {

// A disabled group counts as no group.
const CanvasGroup* GroupOn(const Node& node) {
    const CanvasGroup* group = node.Get<CanvasGroup>();
    return group && group->IsEnabled() ? group : nullptr;
}

} // namespace

float CanvasGroup::InheritedAlpha(const Node& node) {
    const CanvasGroup* group = GroupOn(node);
    return (group ? group->alpha : 1) * (node.Parent() ? InheritedAlpha(*node.Parent()) : 1);
}

bool CanvasGroup::IsInteractable(const Node& node) {
    const CanvasGroup* group = GroupOn(node);
    return (!group || group->interactable) && (!node.Parent() || IsInteractable(*node.Parent()));
}

} // namespace Engine
