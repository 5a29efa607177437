#pragma once

#include "devtools/console/CheatCodeParam.h"
#include "engine/base/NamedEnum.h"
#include "engine/base/Signal.h"
#include "engine/gui/Gui.h"
#include "engine/scene/Routine.h"

#include <map>
#include <memory>

namespace VornModules {

NAMED_ENUM(ShowCheatCodeState, Hide, ShowPasswordInput, ShowCheatCode);

class CheatCodeView;

/// The developer console: an ordered registry of entries, drawn over the game.
///
/// Eight taps in a row in its corners open it. On a device it then asks for the day's access code, unless the device is
/// on the allow-list; once unlocked, or in the editor, three taps do. Every start is locked again.
class CheatCode : public GuiBehaviour {
public:
    enum PositionActivate { TopLeft = 1, TopRight = 2, BotLeft = 4, BotRight = 8 };
    /// Shared, so that an action may remove its own entry.
    using Entry = std::shared_ptr<CheatCodeParam>;
    using Callback = CheatCodeParam::Callback;

    /// An opening corner reaches this part of the screen's width and height in from its edges.
    static constexpr float CORNER = 0.2f;

    int positionActivate = TopRight | BotLeft;
    /// The part of the screen's height that is kept free at the top.
    float topOffset = 0;

    /// Whenever it leaves `Hide`.
    Signal<> onCheatCodeOpen;
    /// These two come with every assignment of the state, also one that changes nothing.
    Signal<> onCheatCodeClose;
    Signal<> onCheatCodeStateChange;

    CheatCode();
    ~CheatCode() override;

    // A text that is registered again replaces the older entry and moves to the end.
    void AddCheatCodeButton(std::string text, Callback action);
    void AddCheatCodeButtonWithInput(std::string text, Callback action, std::vector<InputParam> inputs);
    void AddCheatCodeButtonWithDropdown(std::string text, Callback action, std::vector<std::string> options,
                                        int defaultIndex = 0);
    /// Empty when no entry has that text.
    Entry GetCheatCodeParam(std::string_view text) const;
    void RemoveCheatCodeButtonByName(std::string_view text);
    const std::vector<Entry>& Entries() const { return m_CheatCodeParamList; }

    /// An entry for each bool, number and text field of a record, in place of any that the class name had, and one that
    /// hides them. The record is asked for at every use, because it may have been replaced by then.
    void AddCheatCodeFromObject(const std::string& className, const std::function<Value()>& object,
                                const Action& onChange);
    /// Hides the class's field entries, or shows them again; true when they are shown.
    bool ToggleClassParam(const std::string& className);

    ShowCheatCodeState State() const { return m_ShowCheatCodeState; }
    void SetCheatCodeState(ShowCheatCodeState state);
    /// Unlocks the console and shows its list when the text is today's access code.
    void TryAccessCode(std::string_view text);

    /// Lets taps reach the game's interface, or keeps them from it.
    static void ToggleEventSystem(bool isEnabled);
    /// Deletes every stored preference and quits.
    static void ResetPlayerData();
    /// Empties only the stored profile and quits.
    static void ResetPlayerDataWithoutChangeAb();

    /// Checks the device against an allow-list kept in a sheet, whose fourth column holds the advertising ids.
    Routine GetIDFAListRoutine(std::string sheetUrl);
    /// One entry of each kind, to try the console itself out.
    void AddTestButton();

    void OnGui(Gui& gui) override;

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    CheatCodeParam& AddCheatCode(CheatCodeType type, std::string text, Callback action);
    void AddOverlayEntries();
    void AddCrashEntries();
    void AddServiceEntries();

    bool IsInActiveCorner(Vec2 point) const;
    void Open();
    void GetIDFAList();
    void CheckAllowList(const std::vector<std::string>& advertisingIds);

    ShowCheatCodeState m_ShowCheatCodeState = ShowCheatCodeState::Hide;
    std::vector<Entry> m_CheatCodeParamList;
    /// The field entries that are hidden, by class name.
    std::map<std::string, std::vector<Entry>> dictionaryCheatCodeFromObject;
    /// Releases in a row inside the active corners.
    int m_TestIndex = 0;
    bool m_HaveInputPassword = false;
    std::unique_ptr<CheatCodeView> m_View;
};

} // namespace VornModules
