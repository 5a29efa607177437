/*
 * Keeps the console's list of entries and its visible state, and leaves the drawing to the view.
 * The Add methods all go through AddCheatCode, which makes an entry's text its key. Entries built
 * from a record carry the class name as a prefix, and hiding them moves them from the list into a
 * stash and back. State changes go through SetCheatCodeState, which signals listeners and switches
 * the game's own input.
 */
#include "devtools/console/CheatCode.h"

#include "devtools/console/CheatCodeView.h"
#include "engine/base/Record.h"
#include "engine/canvas/input/EventSystem.h"

#include <fmt/core.h>

namespace VornModules {
namespace {

std::string SwitchText(const std::string& name, bool value) {
    return fmt::format("{}: {}", name, TrueOrFalse(value));
}

// The kinds that get a text field. Bool gets a switch instead, and fields of other kinds get no
// entry.
bool IsTypedIn(ValueKind kind) {
    return kind == ValueKind::Int || kind == ValueKind::Long || kind == ValueKind::Float || kind == ValueKind::Double ||
           kind == ValueKind::Text;
}

} // namespace

CheatCode::CheatCode() : m_View(std::make_unique<CheatCodeView>(*this)) {}

// Defined here because the unique_ptr needs the complete CheatCodeView, which the header only
// declares.
CheatCode::~CheatCode() = default;

// The reference points into the shared entry and not into the list, so it survives the list's
// growth; callers use it to fill in the inputs or the dropdown.
CheatCodeParam& CheatCode::AddCheatCode(CheatCodeType type, std::string text, Callback action) {
    RemoveCheatCodeButtonByName(text);
    return *m_CheatCodeParamList.emplace_back(
        std::make_shared<CheatCodeParam>(CheatCodeParam{type, std::move(action), std::move(text)}));
}

void CheatCode::AddCheatCodeButton(std::string text, Callback action) {
    AddCheatCode(CheatCodeType::Button, std::move(text), std::move(action));
}

void CheatCode::AddCheatCodeButtonWithInput(std::string text, Callback action, std::vector<InputParam> inputs) {
    AddCheatCode(CheatCodeType::ButtonWithInputText, std::move(text), std::move(action)).inputParams =
        std::move(inputs);
}

void CheatCode::AddCheatCodeButtonWithDropdown(std::string text, Callback action, std::vector<std::string> options,
                                               int defaultIndex) {
    AddCheatCode(CheatCodeType::ButtonWithDropdown, std::move(text), std::move(action)).dropdownParam = {
        std::move(options), defaultIndex};
}

CheatCode::Entry CheatCode::GetCheatCodeParam(std::string_view text) const {
    const auto found = std::ranges::find(m_CheatCodeParamList, text, &CheatCodeParam::buttonText);
    return found != m_CheatCodeParamList.end() ? *found : nullptr;
}

void CheatCode::RemoveCheatCodeButtonByName(std::string_view text) {
    std::erase_if(m_CheatCodeParamList, [&](const Entry& entry) { return entry->buttonText == text; });
}

void CheatCode::AddCheatCodeFromObject(const std::string& className, const std::function<Value()>& object,
                                       const Action& onChange) {
    // Entries that show a state in their text would not be replaced by name once that state has changed.
    const std::string toggleText = fmt::format("Toggle {} Params", className);
    std::erase_if(m_CheatCodeParamList, [&](const Entry& entry) {
        return entry->buttonText.starts_with(className + "/") || entry->buttonText.starts_with(toggleText);
    });
    // Without this, entries stashed earlier would come back beside the new ones at the next
    // toggle.
    dictionaryCheatCodeFromObject.erase(className);

    AddCheatCodeButton(toggleText, [=, this](CheatCodeParam& entry) {
        entry.buttonText = SwitchText(toggleText, ToggleClassParam(className));
    });
    for (const Field& field : object().GetFields()) {
        const std::string name = fmt::format("{}/{}", className, field.name);
        // Copies the getter and the member's name, not the loop's field, so that a press reaches
        // the record as it is at that moment.
        const auto current = [object, member = field.name] { return object().GetFields().Find(member)->value; };
        const auto flip = [=](CheatCodeParam& entry) {
            // A reference into the record itself, so the assignment below changes the game's
            // value. The entry's text, and with it its key, changes too.
            bool& value = current().As<bool>();
            value = !value;
            entry.buttonText = SwitchText(name, value);
            Invoke(onChange);
        };
        const auto store = [=](CheatCodeParam& entry) {
            // Throws on text that does not parse, in which case onChange is not run.
            entry.Input().ReadInto(current());
            Invoke(onChange);
        };
        if (field.value.Kind() == ValueKind::Bool)
            AddCheatCodeButton(SwitchText(name, field.value.As<bool>()), flip);
        else if (IsTypedIn(field.value.Kind()))
            AddCheatCodeButtonWithInput(name, store, {{field.value.ToString()}});
    }
}

// A stash with content means that the class is hidden. Hiding turns [Toggle, Game/a, Game/b, X]
// into [Toggle, X]; showing appends, giving [Toggle, X, Game/a, Game/b]. A class without field
// entries stashes nothing and returns false every time.
bool CheatCode::ToggleClassParam(const std::string& className) {
    std::vector<Entry>& stash = dictionaryCheatCodeFromObject[className];
    if (!stash.empty()) {
        std::ranges::copy(std::exchange(stash, {}), std::back_inserter(m_CheatCodeParamList));
        return true;
    }
    const auto isField = [&](const Entry& entry) { return entry->buttonText.starts_with(className + "/"); };
    std::ranges::copy_if(m_CheatCodeParamList, std::back_inserter(stash), isField);
    std::erase_if(m_CheatCodeParamList, isField);
    return false;
}

void CheatCode::SetCheatCodeState(ShowCheatCodeState state) {
    // The new state is set before any signal, so listeners that read State() see it. The old one
    // decides whether this is an opening: going from the password prompt to the list signals a
    // state change but no second opening.
    const ShowCheatCodeState old = std::exchange(m_ShowCheatCodeState, state);
    onCheatCodeStateChange();
    if (state == ShowCheatCodeState::Hide) {
        ToggleEventSystem(true);
        onCheatCodeClose();
    } else if (old == ShowCheatCodeState::Hide) {
        ToggleEventSystem(false);
        onCheatCodeOpen();
    }
}

void CheatCode::ToggleEventSystem(bool isEnabled) {
    // There may be no current event system, and then there is nothing to switch.
    if (EventSystem* events = EventSystem::Current())
        events->SetEnabled(isEnabled);
}

void CheatCode::OnGui(Gui& gui) {
    m_View->Draw(gui);
}

} // namespace VornModules
