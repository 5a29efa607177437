#pragma once

#include "core/hub/EventController.h"
#include "core/profile/Game.h"
#include "core/profile/PlayerSecret.h"
#include "core/registry/BaseBehaviour.h"
#include "core/registry/GameAccess.h"

namespace Vorn {

/// The base of the game's components: a component with the shared objects at hand.
class GameBehaviour : public BaseBehaviour, public GameAccess {
public:
    /// Switches this component's node. A class that overrides it keeps the other forms with a using-declaration.
    virtual void SetActive(bool isActive);
    /// These two do nothing for null.
    static void SetActive(Node* node, bool isActive);
    static void SetActive(Component* component, bool isActive);
    /// Switches the node on if it is the match and off otherwise. Run over a row of alternatives, it shows just one.
    static void SetActiveObjectIfMatch(Node* node, const Node* match);

protected:
    /// Observes a notified key for as long as this component lives: Observe(key, &Counter::Refresh). A member function
    /// is added once, however often this is called; a lambda is added every time.
    template <class Callback>
    void Observe(std::string_view eventName, Callback callback) {
        EventController::AddObserver(eventName, *this, std::move(callback));
    }
};

} // namespace Vorn
