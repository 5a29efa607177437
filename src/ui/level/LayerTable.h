#pragma once

#include "core/GameBehaviour.h"
#include "ui/level/Layers.h"

#include <map>

namespace Vorn {

/// The layer that a level screen uses for each game mode.
class LayerTable {
public:
    /// The two challenge modes share a layer.
    void Fill(Component* normal, Component* escape, Component* challenge, Component* daily, Component* rescue);
    /// Puts one layer in place of those of the modes that can be played with lives.
    void UseForLivesCollision(Component* layer);

    /// The current mode's layer; null when it does not implement the interface.
    template <class Interface>
    Interface* Current() const {
        const auto found = m_Layers.find(GameAccess::PlayerData().currentGameMode);
        return found == m_Layers.end() ? nullptr : dynamic_cast<Interface*>(found->second.Get());
    }

    /// Skipped when the current mode's layer does not implement the operation.
    template <class Interface, class... Parameters, class... Arguments>
    void Call(void (Interface::*operation)(Parameters...), const Arguments&... arguments) const {
        if (Interface* layer = Current<Interface>())
            (layer->*operation)(arguments...);
    }

    /// Hides every layer, then shows the current mode's.
    void ShowCurrent() const;

private:
    std::map<GameMode, Ref<Component>> m_Layers;
};

} // namespace Vorn
