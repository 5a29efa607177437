/*
 * Keeps a running average of the frame time in Update and writes it as milliseconds and frames per
 * second in OnGui.
 */
#include "devtools/overlays/ShowFPS.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Time.h"

#include <fmt/core.h>

namespace VornModules {

void ShowFPS::Update() {
    // Each frame moves the average a tenth of the way: from 0.016, a frame of 0.116 seconds gives
    // 0.026.
    constexpr float SMOOTHING = 0.1f;
    // A slow frame runs in several slices, and it is the whole frame that is of interest here.
    if (const float frameTime = Time::DrawnFrameDelta(); frameTime > 0)
        deltaTime += (frameTime - deltaTime) * SMOOTHING;
}

void ShowFPS::OnGui(Gui& gui) {
    // Until a frame has been measured there is nothing to show, and 1 / deltaTime would divide by
    // zero.
    if (deltaTime <= 0)
        return;
    GuiStyle style{static_cast<float>(2 * Screen::Height() / 100)};
    const Rect rect{0, topOffset * Screen::Size().y, Screen::Size().x, style.fontSize};
    DrawTextWithOutline(gui, rect, fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, 1 / deltaTime), style,
                        Color::BLACK, Color::WHITE, 1);
}

// The dark copy is drawn first, so that the text lies over it. The caller's style is changed and
// keeps the inner colour.
void ShowFPS::DrawTextWithOutline(Gui& gui, Rect rect, std::string_view text, GuiStyle& style, Color borderColor,
                                  Color innerColor, int borderWidth) {
    const float shift = static_cast<float>(borderWidth + 1);
    style.color = borderColor;
    gui.Paragraph({rect.x - shift, rect.y - shift, rect.width, rect.height}, text, style);
    style.color = innerColor;
    gui.Paragraph(rect, text, style);
}

} // namespace VornModules
