#pragma once

#include "engine/gui/Gui.h"

#include <functional>

namespace Sdk::Local {

/// A page over the whole screen with a live table of the mediation service's state. Closing it destroys its node.
class MediationDebugger : public Engine::GuiBehaviour {
public:
    /// Names and values.
    using Rows = std::vector<std::pair<std::string, std::string>>;

    explicit MediationDebugger(std::function<Rows()> readRows) : m_ReadRows(std::move(readRows)) {}

    void OnGui(Engine::Gui& gui) override;

private:
    std::function<Rows()> m_ReadRows;
};

} // namespace Sdk::Local
