/*
 * Lays out, fills and draws the whole page anew on each call, and handles its close button in the
 * same pass. No layout or row is kept between calls.
 */
#include "sdk/local/MediationDebugger.h"

#include "engine/canvas/input/EventSystem.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Node.h"

namespace Sdk::Local {

using namespace Engine;

void MediationDebugger::OnGui(Gui& gui) {
    const Vec2 screen = Screen::Size();
    // The other sizes derive from this one: on a screen 1080 pixels wide the text is 40 and a row
    // 80 high.
    const GuiStyle name{screen.x / 27};
    const GuiStyle value{name.fontSize, Color::Hex(0xffc531)};
    const float margin = name.fontSize;
    Rect row{margin, margin / 2, screen.x / 2 - margin, 2 * margin};
    // Captures `row` by reference, so it follows the loop down the page.
    const auto rightHalf = [&] { return Rect{screen.x / 2, row.y, row.width, row.height}; };

    gui.Box(Rect::FromCorners({0, 0}, screen), Color::Hex(0x151d2e));
    const bool isClosed = gui.Button({margin / 2, row.y, 4 * margin, row.height}, "Close", name);
    gui.Label(rightHalf(), "Mediation Debugger", name);
    row.y += margin;
    for (const auto& [label, text] : m_ReadRows()) {
        row.y += row.height;
        gui.Box({margin, row.y, screen.x - 2 * margin, 1}, Color::WHITE.WithAlpha(0.15f));
        gui.Label(row, label, name);
        gui.Label(rightHalf(), text, value);
    }

    // Scene input stays off while the page covers it. The pass that closes the page must turn it
    // on again, before the node goes.
    if (EventSystem* events = EventSystem::Current())
        events->SetEnabled(isClosed);
    if (isClosed)
        GetNode().Destroy();
}

} // namespace Sdk::Local
