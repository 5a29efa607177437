#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/input/Button.h"
#include "engine/canvas/input/EventSystem.h"
#include "engine/canvas/input/TapGuard.h"
#include "engine/canvas/input/Toggle.h"
#include "engine/canvas/layout/ContentFitter.h"
#include "engine/canvas/layout/GridLayout.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/canvas/layout/LinearLayout.h"
#include "engine/canvas/scroll/RecyclingList.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

#include <map>

using namespace Engine;

namespace {

/// A canvas of one unit a pixel, with its event system.
class WidgetTest : public EngineTest {
protected:
    WidgetTest() : EngineTest({.width = 1080, .height = 1920}) {
        canvas.Add<Canvas>();
        Step();
    }

    /// A box that takes taps, placed from its parent's centre.
    static Node& Box(Node& parent, Vec2 size, Vec2 position = {0, 0}) {
        Node& node = parent.AddChild("box");
        RectTransform::Of(node).SetSize(size);
        RectTransform::Of(node).SetAnchoredPosition(position);
        node.Add<Image>();
        return node;
    }

    Button& CountingButton(Node& node) {
        Button& button = node.Add<Button>();
        button.onClick.Add(owner, [this] { ++clicks; });
        button.onPressChanged.Add(owner, [this](bool isDown) { isPressed = isDown; });
        return button;
    }

    /// Leaves the pointer down.
    void DragUp(float pixels) {
        Press(CENTRE);
        for (int step = 1; step <= 10; ++step)
            Move(CENTRE + Vec2(0, pixels * step / 10));
    }

    /// From the bottom-left corner of the parent.
    static Rect PlaceOf(Node& node) {
        const RectTransform& rect = RectTransform::Of(node);
        const Vec2 corner = Vec2(node.LocalPosition()) + rect.GetRect().Min();
        const Vec2 place = corner - RectTransform::Of(*node.Parent()).GetRect().Min();
        return {place.x, place.y, rect.Size().x, rect.Size().y};
    }

    static constexpr Vec2 CENTRE{540, 960};

    Node& canvas = Root().AddChild("canvas");
    EventSystem& events = Root().AddChild("events").Add<EventSystem>();
    int clicks = 0;
    bool isPressed = false;
};

TEST_F(WidgetTest, AClickNeedsBothEndsOfThePressOnTheButton) {
    Node& node = Box(canvas, {200, 200});
    Box(node, {50, 50});
    CountingButton(node);
    Tap(CENTRE);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(EventSystem::IsPointerOverUI());

    Press(CENTRE);
    EXPECT_TRUE(isPressed);
    Release({10, 10});
    EXPECT_FALSE(isPressed);
    EXPECT_FALSE(EventSystem::IsPointerOverUI());
    Press({10, 10});
    Release(CENTRE);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, WhatStopsAClickAlsoTakesTheButtonOffTheTappables) {
    Node& panel = Box(canvas, {600, 600});
    CountingButton(panel);
    Node& holder = Box(panel, {300, 300});
    CanvasGroup& group = holder.Add<CanvasGroup>();
    Button& button = CountingButton(Box(holder, {300, 300}));
    Node& cover = Box(canvas, {400, 400});
    cover.SetActive(false);

    const std::function<void(bool)> switches[] = {
        [&](bool on) { button.SetInteractable(on); },
        [&](bool on) { group.interactable = on; },
        [&](bool on) { cover.SetActive(!on); },
        [&](bool on) { events.SetEnabled(on); },
    };
    for (const auto& allow : switches) {
        clicks = 0;
        Press(CENTRE);
        allow(false);
        Release(CENTRE);
        Tap(CENTRE);
        EXPECT_EQ(clicks, 0);
        EXPECT_FALSE(isPressed);
        EXPECT_FALSE(EventSystem::FindTapPoint(button));
        allow(true);
        Tap(CENTRE);
        EXPECT_EQ(clicks, 1);
    }

    // The panel's centre is covered by the button, so its point lies on the rim.
    const auto tappables = EventSystem::Tappables();
    ASSERT_EQ(tappables.size(), 2u);
    EXPECT_FALSE(RectTransform::Of(holder).ScreenRect().Contains(tappables[0].point));
}

TEST_F(WidgetTest, AGuardedButtonTakesNoTapUntilItHasBeenSeen) {
    Node& screen = Box(canvas, {600, 600});
    Button& button = CountingButton(Box(screen, {300, 300}));
    TapGuard& guard = screen.Add<TapGuard>();
    Tap(CENTRE);
    EXPECT_EQ(clicks, 1) << "a node that has never shown is not held back";

    clicks = 0;
    RunFor(TapGuard::RUN_GAP_SECONDS);
    guard.BeginShow();
    guard.EndShow();
    RunFor(TapGuard::SEEN_SECONDS - 0.05);
    EXPECT_FALSE(EventSystem::FindTapPoint(button));
    RunFor(0.1);
    EXPECT_TRUE(EventSystem::FindTapPoint(button));
    Tap(CENTRE);
    EXPECT_EQ(clicks, 1);

    // A show effect that outlasts the guard's time holds the button back until it is done.
    clicks = 0;
    RunFor(TapGuard::RUN_GAP_SECONDS);
    guard.BeginShow();
    RunFor(1);
    guard.EndShow();
    RunFor(TapGuard::REACTION_SECONDS + 0.01);
    Tap(CENTRE);
    EXPECT_EQ(clicks, 1);
    guard.BeginShow();
    RunFor(1);
    Tap(CENTRE);
    guard.EndShow();
    EXPECT_EQ(clicks, 1);

    // A press that began before the node showed again never clicks, however long the release waits.
    clicks = 0;
    Press(CENTRE);
    guard.BeginShow();
    guard.EndShow();
    RunFor(TapGuard::RUN_GAP_SECONDS + 0.5);
    ASSERT_TRUE(EventSystem::FindTapPoint(button));
    Release(CENTRE);
    EXPECT_EQ(clicks, 0);
}

TEST_F(WidgetTest, ARunOfTapsThatBeganBeforeTheShowNeverClicksUntilThePlayerPauses) {
    Node& screen = Box(canvas, {600, 600});
    Button& button = CountingButton(Box(screen, {300, 300}));
    TapGuard& guard = screen.Add<TapGuard>();
    constexpr Vec2 BOARD{100, 100};
    constexpr double QUICK = 0.3;
    const auto tapEvery = [&](Vec2 point, double seconds, int count) {
        for (int tap = 0; tap < count; ++tap) {
            RunFor(seconds);
            Tap(point);
        }
    };

    // A run that began on the board goes on, on empty screen and on the button, after the show.
    tapEvery(BOARD, QUICK, 3);
    guard.BeginShow();
    guard.EndShow();
    tapEvery(BOARD, QUICK, 1);
    tapEvery(CENTRE, QUICK, 3);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(isPressed);
    EXPECT_FALSE(EventSystem::FindTapPoint(button));
    RunFor(TapGuard::RUN_GAP_SECONDS - 0.1);
    EXPECT_FALSE(EventSystem::FindTapPoint(button)) << "a shorter pause does not end the run";
    RunFor(0.1);
    ASSERT_TRUE(EventSystem::FindTapPoint(button));
    Tap(CENTRE);
    EXPECT_EQ(clicks, 1);

    // A finger that never pauses is heard once it has gone on long enough to be tapping at what it sees, by a way on
    // that answers an insistent finger, and by no other control.
    for (const bool isInsistent : {false, true}) {
        SCOPED_TRACE(isInsistent);
        clicks = 0;
        if (isInsistent)
            button.GetNode().Add<TapGuard>().AnswerAnInsistentFinger();
        RunFor(TapGuard::RUN_GAP_SECONDS);
        tapEvery(BOARD, QUICK, 3);
        guard.BeginShow();
        guard.EndShow();
        const double heededAt = Time::RealNow() + TapGuard::HEEDED_SECONDS;
        while (Time::RealNow() + QUICK < heededAt - 0.05)
            tapEvery(CENTRE, QUICK, 1);
        EXPECT_EQ(clicks, 0);
        RunFor(heededAt - Time::RealNow());
        Tap(CENTRE);
        EXPECT_EQ(clicks, isInsistent ? 1 : 0);
    }

    // A run that begins once the node has been seen clicks from its first tap. One that began before, even after the
    // time a finger takes to aim, never clicks until the player has paused: taking its later taps would play the end
    // of a sequence whose start was dropped.
    for (const double firstTap : {TapGuard::REACTION_SECONDS - 0.05, TapGuard::REACTION_SECONDS + 0.05,
                                  TapGuard::SEEN_SECONDS - 0.02, TapGuard::SEEN_SECONDS + 0.02}) {
        SCOPED_TRACE(firstTap);
        clicks = 0;
        RunFor(TapGuard::RUN_GAP_SECONDS);
        guard.BeginShow();
        guard.EndShow();
        tapEvery(CENTRE, firstTap, 1);
        tapEvery(CENTRE, QUICK, 3);
        EXPECT_EQ(clicks, firstTap >= TapGuard::SEEN_SECONDS ? 4 : 0);
        RunFor(TapGuard::RUN_GAP_SECONDS);
        Tap(CENTRE);
        EXPECT_EQ(clicks, firstTap >= TapGuard::SEEN_SECONDS ? 5 : 1);
    }

    // A run that began while the node was still coming into view, before it could be seen whole, clicks only once the
    // player has paused.
    clicks = 0;
    RunFor(TapGuard::RUN_GAP_SECONDS);
    guard.BeginShow();
    tapEvery(CENTRE, QUICK, 1);
    guard.EndShow();
    tapEvery(CENTRE, QUICK, 5);
    EXPECT_EQ(clicks, 0);
    RunFor(TapGuard::RUN_GAP_SECONDS);
    Tap(CENTRE);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, AClickEndsTheRunSoThatWhatItOpensTakesTheNextDeliberateTap) {
    Node& popup = Box(canvas, {600, 600});
    Button& inside = CountingButton(Box(popup, {300, 300}));
    TapGuard& guard = popup.Add<TapGuard>();
    popup.SetActive(false);
    Node& opener = Box(canvas, {200, 200}, {0, -700});
    Button& open = opener.Add<Button>();
    open.onClick.Add(owner, [&] {
        popup.SetActive(true);
        guard.BeginShow();
        guard.EndShow();
    });
    constexpr Vec2 OPENER{540, 260};

    // Taps on what lies below, then one on the button: the popup takes the player's next tap once it has been seen.
    for (int tap = 0; tap < 3; ++tap) {
        Tap({100, 100});
        RunFor(0.3);
    }
    Tap(OPENER);
    ASSERT_TRUE(popup.IsActiveSelf());
    RunFor(TapGuard::SEEN_SECONDS + 0.05);
    ASSERT_TRUE(EventSystem::FindTapPoint(inside));
    Tap(CENTRE);
    EXPECT_EQ(clicks, 1);

    // The second tap of a double one on the button still comes too soon, and holds back the taps that follow it.
    popup.SetActive(false);
    RunFor(TapGuard::RUN_GAP_SECONDS);
    Tap(OPENER);
    RunFor(0.1);
    Tap(CENTRE);
    RunFor(0.3);
    Tap(CENTRE);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, AControlThatSpendsWaitsForALookAndAnUncoveredNodeForASecondSight) {
    Node& screen = Box(canvas, {600, 600});
    CountingButton(Box(screen, {300, 300})).GetNode().Add<TapGuard>().AskForALook();
    Node& plainNode = Box(screen, {100, 100}, {0, 250});
    Button& plain = plainNode.Add<Button>();
    TapGuard& guard = screen.Add<TapGuard>();
    const auto show = [&] {
        RunFor(TapGuard::RUN_GAP_SECONDS);
        guard.BeginShow();
        guard.EndShow();
    };

    // A run that begins once the screen can be seen clicks a plain button, but not the one that spends, however long
    // it goes on.
    show();
    RunFor(TapGuard::SEEN_SECONDS + 0.05);
    EXPECT_TRUE(EventSystem::FindTapPoint(plain));
    for (const double until = Time::RealNow() + TapGuard::HEEDED_SECONDS + 1; Time::RealNow() < until;) {
        Tap(CENTRE);
        RunFor(0.3);
    }
    EXPECT_EQ(clicks, 0);
    RunFor(TapGuard::RUN_GAP_SECONDS);
    Tap(CENTRE);
    EXPECT_EQ(clicks, 1);

    // One that begins after a look clicks it at once.
    clicks = 0;
    show();
    RunFor(TapGuard::LOOK_SECONDS + 0.05);
    Tap(CENTRE);
    EXPECT_EQ(clicks, 1);

    // Uncovered, the node waits to be seen again, but a run that began before goes on clicking: the player knows it.
    clicks = 0;
    show();
    RunFor(TapGuard::LOOK_SECONDS + 0.05);
    Tap({100, 100});
    RunFor(0.3);
    guard.Uncover();
    EXPECT_FALSE(EventSystem::FindTapPoint(plain));
    for (int tap = 0; tap < 3; ++tap) {
        Tap(CENTRE);
        RunFor(0.3);
    }
    EXPECT_EQ(clicks, 1) << "only the third tap, 0.6 s on, comes once the node can be seen";
}

TEST_F(WidgetTest, AControlBesideTheBoardTakesNoPressThatFollowsAnotherTooSoon) {
    Button& button = CountingButton(Box(canvas, {300, 300}));
    button.GetNode().Add<TapGuard>().AskForAPause();
    constexpr Vec2 BOARD{500, 500};
    constexpr double STRAY = TapGuard::PAUSE_SECONDS - 0.1;
    constexpr double AIMED = TapGuard::PAUSE_SECONDS + 0.05;

    // From the board, or from the button itself, a press that comes too soon is not taken; one after a short pause is,
    // and a click lets the next press through at once.
    const std::pair<Vec2, double> before[] = {{BOARD, STRAY}, {CENTRE, STRAY}, {BOARD, AIMED}, {CENTRE, AIMED}};
    for (const auto& [point, gap] : before) {
        clicks = 0;
        RunFor(TapGuard::RUN_GAP_SECONDS);
        Tap(BOARD);
        RunFor(STRAY);
        Tap(point);
        RunFor(gap);
        Tap(CENTRE);
        EXPECT_EQ(clicks, gap == AIMED ? 1 : 0) << point.x << " " << gap;
    }
    clicks = 0;
    RunFor(TapGuard::RUN_GAP_SECONDS);
    Tap(CENTRE);
    Tap(CENTRE);
    EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetTest, AToggleReportsOnlyChanges) {
    Toggle& toggle = Box(canvas, {200, 200}).Add<Toggle>();
    std::vector<bool> values;
    toggle.onValueChanged.Add(owner, [&](bool isOn) { values.push_back(isOn); });
    Tap(CENTRE);
    toggle.SetIsOn(true);
    toggle.SetIsOn(false);
    EXPECT_EQ(values, (std::vector{true, false}));
}

TEST_F(WidgetTest, ADragScrollsInsteadOfClickingThenGlidesAndSpringsBack) {
    ScrollView& view = Box(canvas, {1000, 1000}).Add<ScrollView>();
    Node& content = Box(view.GetNode(), {1000, 9000});
    view.content = RectTransform::Of(content);
    view.SetVerticalNormalizedPosition(1);
    CountingButton(content);

    DragUp(300);
    EXPECT_NEAR(view.ScrollPosition(), 300, 0.1);
    Release(CENTRE + Vec2(0, 300));
    RunFor(3);
    const float rest = view.ScrollPosition();
    EXPECT_GT(rest, 500);
    EXPECT_EQ(clicks, 0);

    Tap(CENTRE);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(view.ScrollPosition(), rest);

    platform.input.Turn(-1);
    RunFor(3);
    EXPECT_NEAR(view.ScrollPosition(), rest + 240, 10);

    view.SetVerticalNormalizedPosition(0);
    DragUp(400);
    EXPECT_GT(view.ScrollPosition(), 8050);
    EXPECT_LT(view.ScrollPosition(), 8200);
    Release(CENTRE + Vec2(0, 400));
    RunFor(1.5);
    EXPECT_NEAR(view.ScrollPosition(), 8000, 0.01);
}

TEST_F(WidgetTest, AColumnSharesItsSpareRoomAndSkipsHiddenChildrenEvenWhileOff) {
    Node& column = Box(canvas, {400, 1000});
    column.SetActive(false);
    LinearLayout& layout = column.Add<LinearLayout>(LinearLayout::Column, 10.0f);
    layout.padding = {.left = 20, .top = 30};
    layout.stretchAcross = true;
    Node& top = Box(column, {100, 100});
    Box(column, {100, 100}).SetActive(false);
    Node& middle = Box(column, {100, 100});
    middle.Add<LayoutElement>().flexible = 1;
    Node& bottom = Box(column, {100, 50});
    bottom.Add<LayoutElement>().minHeight = 150;

    LayoutRule::RebuildNow(column);
    EXPECT_EQ(PlaceOf(top), (Rect{20, 870, 380, 100}));
    EXPECT_EQ(PlaceOf(middle), (Rect{20, 160, 380, 700}));
    EXPECT_EQ(PlaceOf(bottom), (Rect{20, 0, 380, 150}));
}

TEST_F(WidgetTest, ARowFollowsTheGridThatGrowsInsideItWithinTheFrame) {
    Node& row = Box(canvas, {0, 0});
    Node& grid = Box(row, {330, 0});
    Node& side = Box(row, {50, 50});
    GridLayout& layout = grid.Add<GridLayout>();
    layout.spacing = {10, 20};
    grid.Add<ContentFitter>(ContentFitter::Height);
    row.Add<LinearLayout>(LinearLayout::Row);
    row.Add<ContentFitter>(ContentFitter::Both);
    for (int i = 0; i < 4; ++i)
        Box(grid, {1, 1});

    Step();
    EXPECT_EQ(RectTransform::Of(row).Size(), Vec2(380, 220));
    EXPECT_EQ(PlaceOf(grid.Child(2)), (Rect{225, 120, 100, 100}));
    EXPECT_EQ(PlaceOf(grid.Child(3)), (Rect{5, 0, 100, 100}));
    EXPECT_EQ(PlaceOf(side), (Rect{330, 85, 50, 50}));
}

class ListTest : public WidgetTest, public ListDataSource {
protected:
    ListTest() {
        list.SetDataSource(*this);
        list.ReloadData();
    }

    int GetNumberOfCells() override { return count; }
    float GetCellViewSize(int dataIndex) override { return dataIndex == 0 ? 700 : 400; }

    Component& GetCellView(RecyclingList& from, int dataIndex) override {
        Image& cell = from.GetCellView(source);
        cell.GetNode().SetName(std::to_string(dataIndex));
        return cell;
    }

    /// Each cell that is switched on, in drawing order, with the depth of its top below the viewport's.
    std::string Shown() const {
        std::string shown;
        for (Node* cell : list.content->GetNode().Children())
            if (cell->IsActiveSelf())
                shown += fmt::format("{}@{} ", cell->Name(),
                                     RoundToInt(1460 - RectTransform::Of(*cell).ScreenRect().Max().y));
        return shown;
    }

    int count = 200;
    RecyclingList& list = Box(canvas, {1000, 1000}).Add<RecyclingList>();
    Template<Image> source{"cell", [](Node& root) -> Image& { return root.Add<Image>(); }};
};

TEST_F(ListTest, OnlyTheCellsInViewExistWhereverTheListJumps) {
    EXPECT_EQ(Shown(), "0@0 1@700 ");
    list.JumpToDataIndex(100, {.scrollerOffset = 0.5f, .cellOffset = -0.5f});
    EXPECT_EQ(Shown(), "98@-100 99@300 100@700 ");
    list.SetScrollPosition(list.ScrollPosition() - 450);
    Step();
    EXPECT_EQ(Shown(), "97@-50 98@350 99@750 ");
    list.JumpToDataIndex(999);
    EXPECT_EQ(Shown(), "197@-200 198@200 199@600 ");
    EXPECT_EQ(list.content->GetNode().ChildCount(), 3);

    count = 0;
    list.ReloadData();
    list.JumpToDataIndex(0);
    Step();
    EXPECT_EQ(Shown(), "");
}

TEST_F(ListTest, AnEasedJumpCompletesOnceEvenWhenADragCutsItShort) {
    int completions = 0;
    const ListJump jump{.duration = 1, .ease = Ease::Linear, .onComplete = [&] { ++completions; }};
    list.JumpToDataIndex(2, jump);
    RunFor(0.5);
    EXPECT_NEAR(list.ScrollPosition(), 550, 20);
    EXPECT_EQ(completions, 0);
    RunFor(1);
    EXPECT_EQ(list.ScrollPosition(), 1100);
    EXPECT_EQ(completions, 1);

    list.JumpToDataIndex(50, jump);
    DragUp(100);
    RunFor(2);
    EXPECT_LT(list.ScrollPosition(), 5000);
    EXPECT_EQ(completions, 2);
}

} // namespace
