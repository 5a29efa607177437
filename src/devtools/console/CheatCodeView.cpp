/*
 * Draws the console anew on each call of Draw and acts on what the user did there. The console's
 * state picks the screen. The list is drawn in two passes, first the rows inside a scroll view,
 * then the windows of the open dropdowns. The row and option helpers only report that an entry was
 * used, or note an open dropdown in it; DrawList runs the used entry's action at the very end,
 * when the entries are no longer being walked. Typed text, scroll positions and open dropdowns
 * last from draw to draw, in the view or in the entries.
 */
#include "devtools/console/CheatCodeView.h"

#include "engine/base/Strings.h"

#include <fmt/core.h>

namespace VornModules {
namespace {

/// In row heights.
constexpr float ROW_PITCH = 1.2f;
constexpr float OPTION_HEIGHT = 0.9f;
constexpr int MAX_OPTIONS_SHOWN = 10;
/// Below the last entry, so that its dropdown has room to open.
constexpr int SPARE_ROWS = 7;

} // namespace

void CheatCodeView::Draw(Gui& gui) {
    const ShowCheatCodeState state = m_Console.State();
    // The state is stored even when it is Hide; otherwise reopening the screen that was shown last
    // would not count as just opened.
    const bool hasJustOpened = std::exchange(m_DrawnState, state) != state;
    if (state == ShowCheatCodeState::Hide)
        return;
    // Reads the screen's size again, so that a resized window is followed. The methods below take
    // their sizes from here, so this has to come first.
    m_Look = {};
    const float top = m_Console.topOffset * m_Look.height;
    if (state == ShowCheatCodeState::ShowPasswordInput)
        DrawCodeScreen(gui, top, hasJustOpened);
    else
        DrawList(gui, top);
}

void CheatCodeView::DrawCodeScreen(Gui& gui, float top, bool hasJustOpened) {
    const ConsoleLook& look = m_Look;
    const Rect field{look.width / 4, top + 50 * look.unit, look.width / 2, 300 * look.unit};
    gui.TextField(field, "Access code", m_PasswordInputEditString, look.field, hasJustOpened);
    const bool isSent = look.Button(gui, {}, field.Max().y + look.rowHeight / 2, "Send");
    // A button without text or background over the lower part of the screen. Where it overlaps
    // Send, it does not matter which of them takes the tap, as both hide the console.
    const bool isDismissed =
        gui.Button({0, top + look.height / 4, look.width, look.height * 3 / 4}, "", {.background = Color::CLEAR});
    // Tried on each draw with the text typed so far, not just when Send is pressed.
    m_Console.TryAccessCode(m_PasswordInputEditString);
    if (isSent || isDismissed)
        m_Console.SetCheatCodeState(ShowCheatCodeState::Hide);
}

void CheatCodeView::DrawList(Gui& gui, float top) {
    const ConsoleLook& look = m_Look;
    // Unlike the other margins, not scaled: in a window of about 960 pixels the frame-time line then stays above it.
    const float barY = top + 20;
    gui.Box({0, 0, look.width, look.height}, Color::BLACK.WithAlpha(0.5f));
    const bool isClosed = look.Button(gui, 20 * look.unit, barY, "Close");
    // The search ends short of the top-right opening corner, where a tap to type would close the console.
    const float searchEnd = (1 - CheatCode::CORNER) * look.width - 20 * look.unit;
    gui.Label({searchEnd - 450 * look.unit, barY, 150 * look.unit, look.rowHeight}, "Search", look.label);
    gui.TextField({searchEnd - 300 * look.unit, barY, 300 * look.unit, look.rowHeight}, "Search", m_InputSearchString,
                  look.field);

    // Fetched after the search field is drawn, so that the filter works on the text as just
    // edited.
    const std::vector<CheatCode::Entry> entries = VisibleEntries();
    const int count = static_cast<int>(entries.size());
    const Rect view{0, top + 0.1f * look.height, look.width, 0.9f * look.height};
    const float pitch = ROW_PITCH * look.rowHeight;
    CheatCode::Entry used;
    // With 10 entries and rows 80 high, the pitch is 96 and the content (10 + 7) * 96 = 1632 high.
    gui.ScrollView(view, "entries", m_ScrollviewVector2, pitch * (count + SPARE_ROWS), look.barWidth, [&] {
        for (int row = 0; row < count; ++row)
            if (DrawRow(gui, *entries[row], pitch * row))
                used = entries[row];
    });
    // The rows have to be drawn first, because that is when a dropdown records where its button
    // lies. An option picked here takes precedence over a row's button.
    for (int row = 0; row < count; ++row)
        if (entries[row]->dropdownParam.isShowOption && DrawOptions(gui, entries[row]->dropdownParam, row, view.y))
            used = entries[row];

    // Done before the action runs, so an action that sets the console's state itself has the last
    // word.
    if (isClosed)
        m_Console.SetCheatCodeState(ShowCheatCodeState::Hide);
    // On a copy, since an action may give its own entry another.
    if (const CheatCode::Callback action = used ? used->action : nullptr)
        action(*used);
}

// Filters a copy, so the console's own list stays whole. Case is ignored, and an empty search is
// found in any text and keeps all entries.
std::vector<CheatCode::Entry> CheatCodeView::VisibleEntries() const {
    const std::string search = ToLower(m_InputSearchString);
    std::vector<CheatCode::Entry> entries = m_Console.Entries();
    std::erase_if(entries,
                  [&](const auto& entry) { return ToLower(entry->buttonText).find(search) == std::string::npos; });
    return entries;
}

bool CheatCodeView::DrawRow(Gui& gui, CheatCodeParam& entry, float y) const {
    switch (entry.type) {
    case CheatCodeType::Button: return m_Look.Button(gui, {}, y, entry.buttonText);
    case CheatCodeType::ButtonWithInputText: return DrawInputs(gui, entry, y);
    // The button of a dropdown merely opens or closes its options, so the row does not count as
    // used; DrawOptions reports the choice.
    case CheatCodeType::ButtonWithDropdown: DrawDropdown(gui, entry, y); break;
    }
    return false;
}

// Lays the fields out from right to left, ending at `split`, with the button to the right of it.
// On a width of 1080 with two labels 100 wide, split is 720 and the room 520, so each field gets
// 260: the second covers 460 to 720 with its label from 360, the first 100 to 360 with its label
// from 0.
bool CheatCodeView::DrawInputs(Gui& gui, CheatCodeParam& entry, float y) const {
    const ConsoleLook& look = m_Look;
    const int count = static_cast<int>(entry.inputParams.size());
    const float split = look.width * (count < 2 ? 0.5f : 2 / 3.0f);
    const auto labelWidth = [&](const InputParam& input) {
        return std::floor(gui.TextWidth(input.label + ": ", look.label));
    };
    float room = split;
    for (const InputParam& input : entry.inputParams)
        room -= labelWidth(input);
    // The maximum avoids a division by zero for an entry without inputs, which shows just its
    // button.
    const float fieldWidth = std::min(room / std::max(count, 1), std::floor(look.width / 4));

    float right = split;
    for (int index = count - 1; index >= 0; --index) {
        InputParam& input = entry.inputParams[index];
        const std::string name =
            fmt::format("{} input{}", entry.buttonText, count > 1 ? std::to_string(index + 1) : "");
        gui.TextField({right - fieldWidth, y, fieldWidth, look.rowHeight}, name, input.value, look.field);
        right -= fieldWidth + labelWidth(input);
        if (!input.label.empty())
            gui.Label({right, y, labelWidth(input), look.rowHeight}, input.label + ": ", look.label);
    }
    return look.Button(gui, split + 10 * look.unit, y, entry.buttonText);
}

void CheatCodeView::DrawDropdown(Gui& gui, CheatCodeParam& entry, float y) const {
    const ConsoleLook& look = m_Look;
    DropdownParam& dropdown = entry.dropdownParam;
    // A list that scrolls loses some width to its bar.
    const char* allowance = std::ssize(dropdown.options) > MAX_OPTIONS_SHOWN ? "000" : "";
    float widest = 0;
    for (const std::string& option : dropdown.options)
        widest = std::max(widest, gui.TextWidth(option + allowance, look.button));
    // At least three row heights and at most 45% of the screen: on a width of 1080 with rows 80
    // high, a widest text of 200 gives 240, one of 300 stays, and one of 600 gives 486.
    const float width = widest < 3 * look.rowHeight ? 3 * look.rowHeight : std::min(widest, 0.45f * look.width);
    dropdown.dropdownRect = {look.width / 2, y, width, look.rowHeight};

    const std::string label = entry.buttonText + ": ";
    const float labelWidth = gui.TextWidth(label, look.label);
    gui.Label({look.width / 2 - labelWidth, y, labelWidth, look.rowHeight}, label, look.label);
    // Selected throws when the value is no index into the options, so an entry of this type needs
    // at least one option.
    const std::string caption = dropdown.isShowOption ? "Close" : dropdown.Selected();
    if (gui.Button(dropdown.dropdownRect, caption, look.button, entry.buttonText))
        dropdown.isShowOption = !dropdown.isShowOption;
}

bool CheatCodeView::DrawOptions(Gui& gui, DropdownParam& dropdown, int row, float listTop) const {
    const ConsoleLook& look = m_Look;
    const int count = static_cast<int>(dropdown.options.size());
    const float height = OPTION_HEIGHT * look.rowHeight;
    const Rect& button = dropdown.dropdownRect;
    // Turns the button's place in the list into a place on the screen: with the list at 200, the
    // button's lower edge at 176 and 50 scrolled away, the window starts at 326.
    const Rect window{button.x, listTop + button.Max().y - m_ScrollviewVector2.y, button.width,
                      height * std::min(count, MAX_OPTIONS_SHOWN)};
    const float optionWidth = window.width - (count > MAX_OPTIONS_SHOWN ? look.barWidth : 0);
    const auto drawOptions = [&] {
        for (int index = 0; index < count; ++index) {
            if (gui.Button({0, height * index, optionWidth, height}, dropdown.options[index],
                           index == dropdown.value ? look.selectedOption : look.option)) {
                dropdown.value = index;
                dropdown.isShowOption = false;
            }
        }
    };
    gui.Window(window, row, [&] {
        // One pixel short of the options' full height, so that up to ten of them are lower than
        // their window and leave nothing to scroll.
        gui.ScrollView({0, 0, window.width, window.height}, "options", dropdown.scrollViewVector, height * count - 1,
                       look.barWidth, drawOptions);
    });
    // The caller passes open dropdowns only, so one that is closed by now had an option picked in
    // this draw, be it the same one as before. The new value is already stored when the action
    // runs.
    return !dropdown.isShowOption;
}

} // namespace VornModules
