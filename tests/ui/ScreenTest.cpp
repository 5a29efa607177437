/*
 * Checks which screen has the focus, and in what order signals arrive, as screens and popups are
 * shown, hidden, queued and interrupted. The fixture builds two screens and three popups under one
 * UIGroup, and the group reports the focused one through GameState of the GamePlayGroup. Listen
 * turns a screen's signals into words, and Heard compares them as one string, so a missing, extra
 * or misplaced signal fails. RunFor moves time on where an animation has to end first.
 */
#include "core/flow/GamePlayGroup.h"
#include "engine/canvas/CanvasGroup.h"
#include "scene/ui/ScreenPlacement.h"
#include "support/EngineTest.h"
#include "ui/UIGroup.h"
#include "ui/screen/EffectUI.h"

using namespace Vorn;

namespace {

/// A group with two screens and three popups.
class ScreenTest : public EngineTest {
protected:
    // The members below are initialised before this body runs, so the group already has its
    // screens and popups when LocateGroup is called.
    ScreenTest() {
        Pool::Set(&game);
        ui.LocateGroup();
    }

    ScreenUI& NewScreen() {
        ScreenUI& screen = ui.GetNode().AddChild("screen", false).Add<ScreenUI>();
        screen.isHideAllOtherScreen = true;
        return screen;
    }

    BasePopup& NewPopup() {
        BasePopup& popup = ui.GetNode().AddChild("popup", false).Add<BasePopup>();
        popup.mainPanel = RectTransform::Of(popup.GetNode().AddChild("mainPanel"));
        SetUpPopup(popup);
        return popup;
    }

    // Writes down a word for each signal. The flag of the focus signals tells a screen's own show
    // or hide from a change caused by another screen: "blur" when it hides itself, "covered" when
    // another one takes over.
    void Listen(ScreenUI& screen) {
        const std::pair<Signal<>*, const char*> signals[] = {{&screen.onShow, "show "},
                                                             {&screen.onHide, "hide "},
                                                             {&screen.onShowDone, "shown "},
                                                             {&screen.onHideDone, "hidden "}};
        // The word is copied into the lambda because the loop variable is gone by the time the
        // signal fires; the literal it points to lives on.
        for (const auto& [signal, word] : signals)
            signal->Add(owner, [this, word = word] { heard += word; });
        screen.onHaveFocus.Add(owner, [this](bool isOwn) { heard += isOwn ? "focus " : "refocus "; });
        screen.onLostFocus.Add(owner, [this](bool isOwn) { heard += isOwn ? "blur " : "covered "; });
    }

    // Empties the record, so each check sees only what came since the last one.
    std::string Heard() { return std::exchange(heard, ""); }

    GamePlayGroup& game = Root().AddChild("game", false).Add<GamePlayGroup>();
    UIGroup& ui = Root().AddChild("ui").Add<UIGroup>();
    // Members are initialised in this order, which is also the order of the nodes in the scene.
    // The tie between equal show orders depends on it.
    ScreenUI& home = NewScreen();
    ScreenUI& shop = NewScreen();
    BasePopup& first = NewPopup();
    BasePopup& second = NewPopup();
    BasePopup& third = NewPopup();
    std::string heard;
};

TEST_F(ScreenTest, APopupTakesTheFocusAndGivesItBackWhenItHasGone) {
    Listen(home);
    ui.ShowScreen(home);
    // The second show of a screen that is already showing sends no signals.
    home.Show();
    EXPECT_EQ(Heard(), "shown show focus ");

    ui.ShowScreen(first);
    EXPECT_EQ(Heard(), "covered ");
    EXPECT_EQ(game.GameState(), &first);
    EXPECT_EQ(first.ShowOrder(), 2);

    first.Hide();
    // The popup's hide takes between 0.2 and 0.4 s, and the popup keeps the focus until it ends.
    RunFor(0.2);
    EXPECT_EQ(game.GameState(), &first);
    RunFor(0.2);
    EXPECT_EQ(Heard(), "refocus ");
    EXPECT_EQ(game.GameState(), &home);
    EXPECT_FALSE(first.GetNode().IsActiveSelf());

    home.Hide();
    EXPECT_EQ(Heard(), "hidden hide blur ");
    // No other screen is showing to take over, so the state stays with the one that has just
    // hidden.
    EXPECT_EQ(game.GameState(), &home);
}

TEST_F(ScreenTest, EqualOrdersAreSettledByTheOrderInTheScene) {
    // Without animations each hide is complete on return, so the test needs no RunFor.
    for (BasePopup* popup : {&first, &second, &third})
        popup->isHaveAnim = false;
    ui.ShowScreen(first);
    ui.ShowScreen(third);
    first.Hide();
    // The third popup came second, and with the first one gone this popup gets the same order.
    // Showing and hiding the first again then forces a fresh choice between the two, and the one
    // earlier in the scene wins.
    ui.ShowScreen(second);
    ASSERT_EQ(second.ShowOrder(), third.ShowOrder());
    ui.ShowScreen(first);
    first.Hide();
    EXPECT_EQ(game.GameState(), &second);
}

TEST_F(ScreenTest, AScreenHidesEverythingOrOnlyItsLists) {
    third.listHideNoEffect = {first};
    third.listHideHaveEffect = {second};
    for (ScreenUI* screen : std::initializer_list<ScreenUI*>{&home, &first, &second, &third})
        ui.ShowScreen(*screen);
    // Home and the third popup are left. The second no longer counts as showing, but its node
    // stays active while its hide effect plays.
    EXPECT_EQ(ui.CountScreenShowing(), 2);
    EXPECT_FALSE(first.GetNode().IsActiveSelf());
    EXPECT_TRUE(second.GetNode().IsActiveSelf());

    Listen(third);
    ui.ShowScreen(shop);
    RunFor(1);
    EXPECT_EQ(Heard(), "hidden hide covered ");
    EXPECT_EQ(ui.CountScreenShowing(), 1);
    EXPECT_EQ(game.GameState(), &shop);
}

TEST_F(ScreenTest, QueuedPopupsShowOneAtATime) {
    ui.ShowScreen(home);
    // The second popup is queued twice in a row but gets one turn.
    for (BasePopup* popup : {&first, &second, &second, &third})
        ui.EnqueuePopup(*popup);
    for (BasePopup* popup : {&first, &second}) {
        EXPECT_EQ(game.GameState(), popup);
        EXPECT_EQ(ui.CountScreenShowing(), 2);
        popup->Hide();
        RunFor(0.4);
    }

    ui.EnqueuePopup(first);
    // Clearing drops the waiting popup and leaves the one on display alone. Once that is hidden
    // the queue is free, so the next popup shows at once.
    ui.ClearQueuePopup();
    EXPECT_TRUE(third.IsShow());
    ui.HideScreen(third, false);
    EXPECT_EQ(game.GameState(), &home);
    ui.EnqueuePopup(second);
    EXPECT_TRUE(second.IsShow());
}

TEST_F(ScreenTest, APopupOvershootsSettlesAndHoldsTheTimers) {
    for (const char* key : {EventList::GamePlay::PAUSE_TIMER, EventList::GamePlay::RESUME_TIMER})
        EventController::AddObserver(key, owner, [this, key] { heard += key; });
    Listen(first);
    const Node& panel = first.mainPanel->GetNode();

    first.Show();
    EXPECT_EQ(Heard(), "show focus GamePlay.PAUSE_TIMER");
    RunFor(0.2);
    EXPECT_NEAR(panel.LocalScale().x, 1.25, 0.05);

    // A show in the middle of a hide wins.
    first.Hide();
    EXPECT_FALSE(CanvasGroup::IsInteractable(panel));
    RunFor(0.1);
    first.Show();
    RunFor(1);
    // Neither "hidden" nor an earlier "shown" is heard: the hide cut off the first show, and the
    // second show cut off the hide. The event names carry no space, so the next word runs on.
    EXPECT_EQ(Heard(), "hide blur GamePlay.RESUME_TIMERshow focus GamePlay.PAUSE_TIMERshown ");
    EXPECT_EQ(panel.LocalScale().x, 1);
    EXPECT_TRUE(panel.IsActiveInHierarchy() && CanvasGroup::IsInteractable(panel));
}

TEST_F(ScreenTest, AShowAndAHideCancelEachOthersEffects) {
    Node& node = home.GetNode();
    const RectTransform& rect = RectTransform::Of(node);
    node.Add<EffectUI>(EffectUI::ActionType::Show, EffectUI::EffectType::SlideRightLeft);
    node.Add<EffectUI>(EffectUI::ActionType::Show, EffectUI::EffectType::GroupCanvasFade);
    node.Add<EffectUI>(EffectUI::ActionType::Hide, EffectUI::EffectType::SlideRightLeft);
    Listen(home);

    home.Show();
    // The fade has already taken the alpha to 0 on return from Show, while x is still 0.
    EXPECT_EQ(CanvasGroup::InheritedAlpha(node), 0);
    EXPECT_EQ(rect.AnchoredPosition().x, 0);
    RunFor(0.1);
    home.Hide();
    RunFor(0.25);
    EXPECT_LT(rect.AnchoredPosition().x, -50);
    home.Show();
    RunFor(1);
    // One "shown" for two shows and no "hidden": an interrupted effect does not report its end,
    // and the interrupted hide does not switch the node off later.
    EXPECT_EQ(Heard(), "show focus hide blur show focus shown ");
    EXPECT_TRUE(node.IsActiveSelf());
    EXPECT_EQ(rect.AnchoredPosition().x, 0);
    EXPECT_EQ(CanvasGroup::InheritedAlpha(node), 1);

    home.Hide();
    RunFor(1);
    EXPECT_FALSE(node.IsActiveSelf());
    EXPECT_EQ(rect.AnchoredPosition().x, -100);
}

TEST_F(ScreenTest, SelfDisarmingButtonsAreArmedAgainByEachShow) {
    Button& hiding = home.GetNode().AddChild("hiding").Add<Button>();
    Button& greying = home.GetNode().AddChild("greying").Add<Button>();
    home.AddButtonHideOnClick(hiding, [&] { heard += "hiding "; });
    home.AddButtonDisableOnClick(greying, [&] { heard += "replaced "; });
    // SetEvent puts this callback in place of the one given above, so "replaced" is not heard. The
    // button is already disabled when the callback runs, and a null button is ignored.
    home.SetEvent(&greying, [&] { heard += greying.Interactable() ? "too early" : "greying"; });
    home.SetEvent(nullptr, {});

    ui.ShowScreen(home);
    hiding.onClick();
    greying.onClick();
    EXPECT_EQ(Heard(), "hiding greying");
    EXPECT_FALSE(hiding.GetNode().IsActiveSelf());

    // The screen has not been hidden in between, yet showing it arms both buttons again.
    ui.ShowScreen(home);
    EXPECT_TRUE(hiding.GetNode().IsActiveSelf() && greying.Interactable());
}

} // namespace
