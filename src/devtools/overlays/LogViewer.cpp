/*
 * Draws the support log as a full-screen list with a bar on top that holds the Close button and
 * the number of lines. OnGui lays out the screen and hands DrawLines to the scroll view; DrawLines
 * measures the lines as it draws them and leaves their total height for the next frame.
 */
#include "devtools/overlays/LogViewer.h"

#include "devtools/console/CheatCode.h"
#include "devtools/console/ConsoleLook.h"
#include "engine/scene/Node.h"
#include "services/support/SaveLog.h"

#include <fmt/core.h>
#include <ranges>

namespace VornModules {
namespace {

// Both limits bound the work of a frame, since the lines are measured and drawn anew each time.
// The bar still counts the whole log.
constexpr size_t MAX_LINES = 200;
constexpr size_t MAX_CHARACTERS = 600;

Color ColorOf(Vorn::LogType type) {
    switch (type) {
    case Vorn::LogType::Log: return Color::WHITE;
    case Vorn::LogType::Warning: return Color::Hex(0xffc531);
    default: return Color::Hex(0xff8a7a);
    }
}

} // namespace

void LogViewer::OnGui(Gui& gui) {
    const ConsoleLook look;
    const float margin = 20 * look.unit;
    const float barY = topOffset * look.height + margin;
    const float listY = barY + look.rowHeight + margin;
    gui.Box({0, 0, look.width, look.height}, Color::Hex(0x151d2e));
    const bool isClosed = look.Button(gui, margin, barY, "Close");
    gui.Label({look.width / 2, barY, look.width / 2, look.rowHeight},
              fmt::format("{} log lines", Vorn::SaveLog::GetLog().size()), look.label);
    // The height is passed before DrawLines works it out, so the scroll range follows new lines
    // one frame late.
    gui.ScrollView({0, listY, look.width, look.height - listY}, "log", m_Scroll, m_ContentHeight, look.barWidth,
                   [&] { DrawLines(gui, look); });

    // Every frame, because the console switches the event system on whenever it is told to hide.
    CheatCode::ToggleEventSystem(isClosed);
    // Closing switches the event system on and the node off in the same call, so input is not left
    // disabled.
    GetNode().SetActive(!isClosed);
}

void LogViewer::DrawLines(Gui& gui, const ConsoleLook& look) {
    const float margin = 20 * look.unit;
    const float width = look.width - look.barWidth - 2 * margin;
    m_ContentHeight = 0;
    for (const Vorn::Logs& line : Vorn::SaveLog::GetLog() | std::views::reverse | std::views::take(MAX_LINES)) {
        const GuiStyle style{0.8f * look.fontSize, ColorOf(line.type)};
        const std::string_view text = std::string_view(line.condition).substr(0, MAX_CHARACTERS);
        const float height = gui.TextHeight(text, width, style);
        gui.Box({margin, m_ContentHeight, width, 1}, Color::WHITE.WithAlpha(0.15f));
        gui.Paragraph({margin, m_ContentHeight + margin / 2, width, height}, text, style);
        // With a margin of 20, a text 100 high moves the next line down by 120, leaving 10 above
        // and 10 below the text.
        m_ContentHeight += height + margin;
    }
}

} // namespace VornModules
