/*
 * Checks the widgets built with Kit one by one: counters, countdowns, alerts, buttons, shines,
 * tweened panels, skeletons and composed texts. Each test builds its widget on the fixture's
 * canvas, changes the player's data or the widget's state, and moves time on with RunFor or Step.
 * Times add up within a test and are chosen to fall just before or after a change.
 */
#include "scene/kit/Widgets.h"
#include "engine/animation/Skeleton.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"
#include "ui/widgets/LocalizationWrapper.h"
#include "ui/widgets/PopUpTweener.h"
#include "ui/widgets/UISkeletonAnimation.h"
#include "ui/widgets/Utilities.h"

using namespace Vorn;

namespace {

class WidgetsTest : public EngineTest {
protected:
    static std::string TextOf(Kit::Element element) { return element.Get<Text>().GetText(); }

    PlayerSecret& player = GameAccess::PlayerData();
    Kit::Element canvas = Kit::MakeCanvas(Root(), "canvas");
};

TEST_F(WidgetsTest, ACounterCountsFromWhatItShowsAndOnlyWhileItShows) {
    player.gold = 100;
    const Kit::Element gold = Kit::CurrencyCounter(canvas, "gold", Kit::Currency::Gold);
    int completions = 0;
    gold.Get<UITextCountAnimation>().OnTweenComplete.Add(owner, [&] { ++completions; });
    EXPECT_EQ(TextOf(gold), "100");

    player.SetGold(250);
    RunFor(0.5);
    const int halfWay = std::stoi(TextOf(gold));
    // Three quarters of the way after half a second: 100 + 150 * 0.75 = 212.5. The count is fast
    // at first and slows towards its end.
    EXPECT_NEAR(halfWay, 212, 3);
    player.SetGold(300);
    Step();
    // A new target is approached from the number on display. One step adds about 3, without a jump
    // to 250 or back to 100.
    EXPECT_NEAR(std::stoi(TextOf(gold)), halfWay + 3, 2);
    RunFor(1.1);
    EXPECT_EQ(TextOf(gold), "300");

    gold.Hidden();
    player.SetGold(1234567);
    RunFor(1.1);
    EXPECT_EQ(TextOf(gold), "300");
    gold.GetNode().SetActive(true);
    EXPECT_EQ(TextOf(gold), "1,234,567");
    // One completion for three changes: the count to 250 was replaced before its end, and the
    // change made while hidden was shown at once, without counting, when the node became active.
    EXPECT_EQ(completions, 1);
    // The minus sign is not taken for a digit, which would give "-,100".
    EXPECT_EQ(UITextCountAnimation::GetCachedText(-100, UITextCountAnimation::TextFormat::UseSeparator), "-100");
}

TEST_F(WidgetsTest, TicketsAreCappedAndAnEmptyHelperOffersMore) {
    const Kit::Element row = canvas.Row().Hidden();
    const Kit::Element tickets = Kit::CurrencyCounter(row, "tickets", Kit::Currency::Ticket);
    tickets.Get<TicketTextCountAnimation>().limitDisplay = 9;
    auto& hints = Kit::HelperButton(row, "btnHint", Kit::Helper::Hint).Get<UITextHelperCount>();
    player.ticket = 12;
    player.helperHintAmount = 1;
    // The amounts are written straight to the fields while the row is hidden; the widgets read
    // them when it becomes active.
    row.GetNode().SetActive(true);
    EXPECT_EQ(TextOf(tickets), "9");
    EXPECT_TRUE(hints.iconAvailable->IsActiveSelf() && !hints.iconAds->IsRunning());

    player.SetHelperHintAmount(0);
    EXPECT_TRUE(!hints.iconAvailable->IsActiveSelf() && hints.iconAds->IsRunning());
}

TEST_F(WidgetsTest, CountdownTexts) {
    // 90125 seconds, a day and a bit over an hour, shows what each format drops. The hours wrap at
    // 24, so 25 hours read as 01, and the formats without hours keep 02:05.
    const int seconds = 86400 + 3600 + 2 * 60 + 5;
    int format = 0;
    // The texts stand in the order of the enum's values, and format counts along with them. After
    // the loop it is 7, one past the last format.
    for (const char* text : {"01h 02' 05''", "90125", "02:05", "01:02:05", "02 : 05", "01h 02'", "01:02"})
        EXPECT_EQ(Utilities::GetCachedCountdownTime(seconds, static_cast<TimeFormat>(format++)), text);
    // Asked twice, because a failed call must not leave an entry in the cache for the next one to
    // return.
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_THROW(Utilities::GetCachedCountdownTime(seconds, static_cast<TimeFormat>(format)), std::out_of_range);
}

TEST_F(WidgetsTest, ALinkedCountdownStopsForPopupsWhileItsNodeIsActive) {
    Node& node = Root().AddChild("timer");
    const Tween timer = Tweens::Delay(owner, 60, {}).SetId("timer");
    // Tells whether the timer ignores a pause. It resumes before returning, so each call starts
    // with a playing timer.
    auto playsThroughPause = [&] {
        EventController::Notify(EventList::GamePlay::PAUSE_TIMER);
        const bool plays = timer.IsPlaying();
        EventController::Notify(EventList::GamePlay::RESUME_TIMER);
        EXPECT_TRUE(timer.IsPlaying());
        return plays;
    };
    // The second round shows that the node can be linked again after its observer was removed.
    for (int round = 0; round < 2; ++round) {
        Utilities::AddObserverCountdown(node, "timer");
        EXPECT_FALSE(playsThroughPause());
        node.SetActive(false);
        EXPECT_TRUE(playsThroughPause());
        node.SetActive(true);
        Utilities::RemoveObserverCountdown(node);
        EXPECT_TRUE(playsThroughPause());
    }
}

TEST_F(WidgetsTest, AnAlertPulsesAndSwitchesItselfOffInRealTime) {
    const Kit::Element alert = Kit::RedAlert(canvas, "alert", 3);
    alert.GetNode().SetActive(true);
    // The alpha swings between 1 and 0.5, half a second each way, so these checks fall on its
    // turning points at 0.5, 1 and 1.5 s.
    for (const float alpha : {0.5f, 1.0f, 0.5f}) {
        RunFor(0.5);
        EXPECT_NEAR(alert.Get<Image>().GetColor().a, alpha, 0.02);
    }
    // With game time stopped the alert still ends after its 3 s: 1.5 + 1.4 = 2.9 s leaves it on,
    // and 3.1 s finds it off.
    Time::SetScale(0);
    RunFor(1.4);
    EXPECT_TRUE(alert.GetNode().IsActiveSelf());
    RunFor(0.2);
    EXPECT_FALSE(alert.GetNode().IsActiveSelf());
}

TEST_F(WidgetsTest, ADisabledButtonCanLookItAndStillTakeTaps) {
    const Kit::Element button = canvas.Button("btnBuy", "Buy");
    const Ref<Text> price = button.Price("txtPrice", "icons/gem", "20");
    const Ref<Shine> shine = button.Shiny();
    auto& look = Kit::Disableable(button).Get<UIButtonDisable>();
    // With both flags set the button looks disabled, with a red price and no shine, but still
    // takes taps.
    look.interactableWhileDisable = look.changeTextColorWhileDisable = true;

    look.SetButtonState(false);
    EXPECT_TRUE(look.btn->Interactable() && look.imgDisable->IsActiveSelf() && !shine->IsEnabled());
    EXPECT_EQ(price->GetColor(), (Color{1, 0, 0, 1}));
    look.SetButtonState(true);
    EXPECT_TRUE(!look.imgDisable->IsActiveSelf() && shine->IsEnabled());

    look.interactableWhileDisable = false;
    look.changeColorWhileDisable = true;
    look.SetButtonState(false);
    EXPECT_FALSE(look.btn->Interactable());
    // The button's own graphic is darkened to half as well, through changeColorWhileDisable.
    EXPECT_EQ(look.btn->targetGraphic->GetColor().r, 0.5f);
}

TEST_F(WidgetsTest, AShineDrawsOnlyWhileItSweeps) {
    const Ref<Shine> shine = canvas.Button("btnPlay", "Play").Shiny();
    Step();
    EXPECT_EQ(shine->GetMesh().QuadCount(), 0u);
    // It sweeps for 0.7 s and rests for 1.8 s.
    for (const auto& [seconds, quads] : {std::pair{0.35, 2u}, {1.0, 0u}, {1.3, 2u}}) {
        RunFor(seconds);
        EXPECT_EQ(shine->GetMesh().QuadCount(), quads);
    }
}

TEST_F(WidgetsTest, ATweenedPanelOvershootsAndIgnoresAShowWhileItHides) {
    const Kit::Element panel = canvas.Group("panel").Hidden();
    auto& tweener = canvas.Add<PopUpTweener>();
    tweener.tweenObject = panel;
    std::string events;
    tweener.onShowComplete = [&] { events += "shown "; };
    tweener.onHideComplete = [&] { events += "hidden "; };

    // Hiding a panel that is not shown does nothing, so no "hidden" comes before the first
    // "shown".
    tweener.Hide();
    tweener.Show();
    RunFor(0.1);
    EXPECT_NEAR(panel.GetNode().LocalScale().x, 1.25, 0.05);
    RunFor(0.22);
    EXPECT_EQ(panel.GetNode().LocalScale().x, 1);
    tweener.Hide();
    // This show is dropped while the hide runs, unlike a popup's show, which wins over its hide.
    tweener.Show();
    RunFor(0.35);
    EXPECT_FALSE(tweener.IsShow());
    EXPECT_EQ(events, "shown hidden ");
}

TEST_F(WidgetsTest, ASkeletonPlaysItsListWheneverItAppearsAndKeepsItsSkin) {
    // Two clips and two skins written as text, so that the timing below can be worked out: Drop
    // lifts the lid from 0 to 10 in 0.5 s, and skin 1, Big, doubles its size.
    platform.assetOverrides["animations/box.anim"] = "clip Drop 0.5\n lid y 0: 0 | 0.5: 10\n"
                                                     "clip Idle 1\n lid y 0: 20\n"
                                                     "skin Small\n lid scale 0: 1\n"
                                                     "skin Big\n lid scale 0: 2\n";
    const Kit::Element box = canvas.Group("box").Hidden();
    const Node& lid = box.Group("lid").GetNode();
    const Skeleton& skeleton = box.Add<Skeleton>("box");
    auto& widget = box.Add<UISkeletonAnimation>();
    widget.FillFromSkeleton();
    widget.animations.at(1).delay = 0.3f;

    box.GetNode().SetActive(true);
    // Drop ends at 0.5 s and Idle waits another 0.3 s, so the change comes at 0.8 s, between the
    // checks at 0.7 and 0.9 s.
    RunFor(0.7);
    EXPECT_EQ(skeleton.Current(), "Drop");
    RunFor(0.2);
    EXPECT_EQ(skeleton.Current(), "Idle");

    widget.PlayAnimationWithSkin(1);
    EXPECT_EQ(skeleton.Current(), "Drop");
    RunFor(0.3);
    // Hiding it in the middle of Drop puts the lid back at its starting height but keeps the scale
    // of the chosen skin.
    box.Hidden();
    EXPECT_EQ(lid.LocalPosition().y, 0);
    EXPECT_EQ(lid.LocalScale().x, 2);
}

TEST_F(WidgetsTest, ComposingATextAgainReplacesItsRecord) {
    Text& text = canvas.Label("text", "").Get<Text>();
    LocalizationWrapper::Translation(text, "Level", " 1");
    // The arguments after the key are the suffix and then the prefix. The second call replaces the
    // whole record, so " 1" does not linger.
    LocalizationWrapper::Translation(text, "Level", "!", "Next ");
    EXPECT_EQ(text.GetText(), "Next Level!");
    ASSERT_EQ(LocalizationWrapper::ListTextTransInfo().size(), 1u);
    // The prefix is the first piece of the record's content.
    EXPECT_EQ(LocalizationWrapper::ListTextTransInfo()[0].listContent[0].content, "Next ");
}

} // namespace
