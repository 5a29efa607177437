/*
 * Runs a screen's show and hide along two routes: Show and Hide go through Transition, which plays
 * an effect, while SetActive switches the node at once. Both change the state through SetShown
 * before anything else is told, and both finish in ShowDone or onHideDone. Focus events carry true
 * from Announce, and false from SetActive, LostFocus and HaveFocus. Buttons of the two lists
 * disarm themselves on a click, and Transition arms them again before the next show effect.
 */
#include "ui/screen/ScreenUI.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/input/TapGuard.h"
#include "engine/scene/Time.h"
#include "ui/screen/EffectUI.h"

#include <algorithm>
#include <utility>

namespace Vorn {

namespace {

bool Holds(const std::vector<Ref<Button>>& buttons, const Button* button) {
    return std::ranges::find(buttons, button, &Ref<Button>::Get) != buttons.end();
}

} // namespace

void ScreenUI::SetActive(bool isActive) {
    // An effect still in progress is stopped first, so that it does not work against the switch.
    EffectUI::StopAll(GetNode());
    SetShown(isActive);
    GetNode().SetActive(isActive);
    if (isActive)
        ShowDone();
    else
        onHideDone();
    (isActive ? onShow : onHide)();
    (isActive ? onHaveFocus : onLostFocus)(false);
}

void ScreenUI::SetEvent(Button* button, Action action) {
    // Membership is looked up while binding, not at the click: a button that joins a list later is
    // not disarmed by an action bound here earlier.
    const bool hides = Holds(listButtonHideOnClick, button);
    const bool disables = Holds(listButtonDisableOnClick, button);
    ScreenBehaviour::SetEvent(button, [=] {
        if (hides)
            SetActive(button, false);
        if (disables)
            button->SetInteractable(false);
        Invoke(action);
    });
}

void ScreenUI::LocateScreen() {
    Pool::Set(typeid(*this), this);
    // Takes the state over from the node without firing an event; the focus flag stays as it is.
    m_IsShow = GetNode().IsActiveSelf();
}

void ScreenUI::Show() {
    if (!m_IsShow)
        Transition(true);
}

void ScreenUI::Hide() {
    if (m_IsShow)
        Transition(false);
}

void ScreenUI::LostFocus() {
    // The exchange sets the flag and tests its old value in one step, so repeated calls fire the
    // event once.
    if (std::exchange(m_IsFocus, false))
        onLostFocus(false);
}

void ScreenUI::HaveFocus(double uncoveredSince) {
    if (std::exchange(m_IsFocus, true))
        return;
    // The second tap of a double one on what has just gone away must not land here.
    GetNode().GetOrAdd<TapGuard>().Uncover(uncoveredSince);
    onHaveFocus(false);
}

void ScreenUI::AddButtonHideOnClick(Button& button, Action action) {
    listButtonHideOnClick.push_back(button);
    button.onClick.Add(*this, [&button, action] {
        SetActive(&button, false);
        Invoke(action);
    });
}

void ScreenUI::AddButtonDisableOnClick(Button& button, Action action) {
    listButtonDisableOnClick.push_back(button);
    button.onClick.Add(*this, [&button, action] {
        button.SetInteractable(false);
        Invoke(action);
    });
}

void ScreenUI::ShowButtonResponseOnClick() {
    for (Button* button : listButtonHideOnClick)
        SetActive(button, true);
    for (Button* button : listButtonDisableOnClick)
        if (button)
            button->SetInteractable(true);
}

void ScreenUI::SetShown(bool isShow) {
    m_IsShow = m_IsFocus = isShow;
    GetNode().GetOrAdd<CanvasGroup>().interactable = isShow;
    if (isShow)
        GetNode().GetOrAdd<TapGuard>().BeginShow();
    else
        m_HideBeganAt = Time::RealNow();
}

void ScreenUI::ShowDone() {
    GetNode().GetOrAdd<TapGuard>().EndShow();
    onShowDone();
}

void ScreenUI::Announce(bool isShow) {
    (isShow ? onShow : onHide)();
    (isShow ? onHaveFocus : onLostFocus)(true);
}

void ScreenUI::Transition(bool isShow) {
    // The state changes before the effect starts: a second Show during the show effect returns at
    // once, while a Hide goes through.
    SetShown(isShow);
    if (isShow)
        ShowButtonResponseOnClick();
    EffectUI::DoShowHide(GetNode(), isShow, [this](bool isShown) { isShown ? ShowDone() : onHideDone(); });
    Announce(isShow);
}

} // namespace Vorn
