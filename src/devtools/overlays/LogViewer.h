#pragma once

#include "core/Vorn.h"
#include "engine/gui/Gui.h"

namespace VornModules {

struct ConsoleLook;

/// Lists the latest lines of the support log over the whole screen, newest first, while its node is on.
class LogViewer : public GuiBehaviour {
public:
    /// The part of the screen's height that is kept free at the top.
    float topOffset = 0;

    void OnGui(Gui& gui) override;

private:
    void DrawLines(Gui& gui, const ConsoleLook& look);

    Vec2 m_Scroll{0};
    /// As of the last frame.
    float m_ContentHeight = 0;
};

} // namespace VornModules
