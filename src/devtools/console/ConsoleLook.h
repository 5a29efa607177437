#pragma once

#include "core/Vorn.h"
#include "engine/gui/Gui.h"
#include "engine/platform/Screen.h"

namespace VornModules {

/// The sizes and styles of the console and its log viewer, for the screen as it is now.
struct ConsoleLook {
    float width = Screen::Size().x;
    float height = Screen::Size().y;
    /// Margins are given for a screen 1080 pixels wide, and shrink on a narrower one, where they would overlap.
    float unit = std::min(width / 1080, 1.0f);
    float fontSize = static_cast<float>(std::max(Screen::Width() / 27, 1));
    float rowHeight = 2 * fontSize;
    float barWidth = 0.05f * width;

    GuiStyle button{fontSize};
    GuiStyle option{.fontSize = fontSize, .background = Color::Hex(0x23304a), .isCentred = false};
    GuiStyle selectedOption{fontSize, {0, 1, 1, 1}, option.background, false};
    GuiStyle field{fontSize, Color::Hex(0x23304a), Color::Hex(0xfff7e6)};
    GuiStyle label{fontSize};

    /// A button as wide as its text needs, short of the scroll bar; centred when it has no x.
    bool Button(Gui& gui, std::optional<float> x, float y, std::string_view text) const {
        const float room = width - barWidth - x.value_or(barWidth);
        const float buttonWidth = std::min(gui.TextWidth(text, button) + 50 * unit, room);
        return gui.Button({x.value_or(std::floor(width / 2) - buttonWidth / 2), y, buttonWidth, rowHeight}, text,
                          button);
    }
};

} // namespace VornModules
