#pragma once

#include "devtools/console/CheatCode.h"
#include "devtools/console/ConsoleLook.h"

namespace VornModules {

/// Draws the console's two screens, the code screen and the list, and holds what has been typed and scrolled in them.
class CheatCodeView {
public:
    explicit CheatCodeView(CheatCode& console) : m_Console(console) {}

    void Draw(Gui& gui);

private:
    void DrawCodeScreen(Gui& gui, float top, bool hasJustOpened);
    void DrawList(Gui& gui, float top);
    std::vector<CheatCode::Entry> VisibleEntries() const;

    // These give true when the entry is used.
    bool DrawRow(Gui& gui, CheatCodeParam& entry, float y) const;
    bool DrawInputs(Gui& gui, CheatCodeParam& entry, float y) const;
    void DrawDropdown(Gui& gui, CheatCodeParam& entry, float y) const;
    bool DrawOptions(Gui& gui, DropdownParam& dropdown, int row, float listTop) const;

    CheatCode& m_Console;
    ConsoleLook m_Look;
    ShowCheatCodeState m_DrawnState = ShowCheatCodeState::Hide;
    Vec2 m_ScrollviewVector2{0};
    std::string m_PasswordInputEditString;
    std::string m_InputSearchString;
};

} // namespace VornModules
