/*
 * Switches nodes on and off. The static forms accept null, and the match form goes through the
 * node form, so an empty entry in a row of alternatives is passed over.
 */
#include "core/GameBehaviour.h"

namespace Vorn {

void GameBehaviour::SetActive(bool isActive) {
    GetNode().SetActive(isActive);
}

void GameBehaviour::SetActive(Node* node, bool isActive) {
    if (node)
        node->SetActive(isActive);
}

void GameBehaviour::SetActive(Component* component, bool isActive) {
    if (component)
        component->GetNode().SetActive(isActive);
}

void GameBehaviour::SetActiveObjectIfMatch(Node* node, const Node* match) {
    SetActive(node, node == match);
}

} // namespace Vorn
