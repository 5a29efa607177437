#pragma once

#include "ui/screen/ScreenBehaviour.h"

#include <limits>
#include <vector>

namespace Vorn {

using BoolEvent = Signal<bool>;

/// The base of every screen and popup: its show state, its focus, and the events that tell of both. Open one through
/// UIGroup, which first makes way for it. Each time it opens it takes no tap until it has been seen: its show effect
/// done, and TapGuard::SEEN_SECONDS gone by. From the moment it starts to hide it takes no more clicks.
class ScreenUI : public ScreenBehaviour {
public:
    /// What UIGroup::ShowScreen hides first: everything, or else the screens of the two lists.
    bool isHideAllOtherScreen = false;
    std::vector<Ref<ScreenUI>> listHideHaveEffect;
    std::vector<Ref<ScreenUI>> listHideNoEffect;

    /// Without an animated effect, the "done" event comes first.
    Signal<> onShow, onHide, onShowDone, onHideDone;
    /// True when the screen's own Show or Hide is the cause, false when another screen is.
    BoolEvent onHaveFocus, onLostFocus;

    bool IsShow() const { return m_IsShow; }
    bool IsHide() const { return !m_IsShow; }
    bool IsFocus() const { return m_IsFocus; }
    /// How many screens showed, this one included, when it last opened.
    int ShowOrder() const { return m_ShowOrder; }
    void SetShowOrder(int order) { m_ShowOrder = order; }

    /// Switches the screen at once, and fires every event even when nothing changes.
    void SetActive(bool isActive) override;
    using ScreenBehaviour::SetActive;

    /// A self-disarming button stays one.
    void SetEvent(Button* button, Action action) override;

    virtual bool IS_PAUSE_GAME() const { return true; }
    /// Registers the screen in Pool under its own type.
    virtual void LocateScreen();
    /// Each does nothing when the screen is in that state already.
    virtual void Show();
    virtual void Hide();
    virtual void LostFocus();
    /// Back on top once what stood over it has gone, which began to go at `uncoveredSince`: its buttons wait to be seen
    /// again, as after a show.
    virtual void HaveFocus(double uncoveredSince);
    /// When the screen last began to hide.
    double HideBeganAt() const { return m_HideBeganAt; }
    virtual void RefreshUI() {}

    void TestShow() { Show(); }
    void TestHide() { Hide(); }

    /// These buttons work once for each showing of the screen: a click disarms them, then runs the action.
    void AddButtonHideOnClick(Button& button, Action action = {});
    void AddButtonDisableOnClick(Button& button, Action action = {});
    void ShowButtonResponseOnClick();

protected:
    /// Showing starts the screen's guard against taps that were meant for what lay there before.
    void SetShown(bool isShow);
    /// Fires onShowDone, which lets the guard count down to the screen's first tap.
    void ShowDone();
    /// Fires the events that end a Show or a Hide.
    void Announce(bool isShow);

private:
    void Transition(bool isShow);

    std::vector<Ref<Button>> listButtonHideOnClick;
    std::vector<Ref<Button>> listButtonDisableOnClick;
    bool m_IsShow = false;
    bool m_IsFocus = false;
    int m_ShowOrder = 0;
    double m_HideBeganAt = -std::numeric_limits<double>::infinity();
};

} // namespace Vorn
