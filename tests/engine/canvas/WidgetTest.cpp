/*
 * Plays taps, drags and waits on a simulated screen of 1080 x 1920 and checks how the widgets,
 * layouts and recycling list answer. Pointer input goes through the event system to a graphic and
 * on to its button, whose callbacks fill a click count and a pressed flag in the fixture. The
 * layout tests compare places worked out by hand with those found after a rebuild or a frame. The
 * list tests use their fixture as the list's data source and read the visible cells back as text.
 */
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

#include <fmt/format.h>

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

    // All buttons made here share one count and one flag, so a count of zero also shows that no
    // such button underneath took the click.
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
        // With central pivots, a child of 380 x 100 at (10, 420) has its corner at (-180, 370).
        // Taking off the minimum of a parent of 400 x 1000, (-200, -500), leaves (20, 870).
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
    // The inner box has no button, so a tap that hits it has to pass up to the button on its
    // parent.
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
    // Each switch is thrown between press and release and then tried against a whole tap, so it
    // has to stop a click already under way as well as a new one.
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
    guard.BeginShow();
    guard.EndShow();
    RunFor(TapGuard::SEEN_SECONDS - 0.05);
    EXPECT_FALSE(EventSystem::FindTapPoint(button));
    RunFor(0.1);
    EXPECT_TRUE(EventSystem::FindTapPoint(button));
    Tap(CENTRE);
    EXPECT_EQ(clicks, 1);

    // A show effect that outlasts the guard's time holds the button back until it is done, and no longer.
    clicks = 0;
    guard.BeginShow();
    RunFor(1);
    Tap(CENTRE);
    guard.EndShow();
    EXPECT_EQ(clicks, 0);
    Tap(CENTRE);
    EXPECT_EQ(clicks, 1);

    // A press that began before the node showed again never clicks, however long the release waits.
    clicks = 0;
    Press(CENTRE);
    guard.BeginShow();
    guard.EndShow();
    RunFor(TapGuard::SEEN_SECONDS + 0.5);
    // The button would take a new tap by now, so the missing click can only come of the time of
    // the press.
    ASSERT_TRUE(EventSystem::FindTapPoint(button));
    Release(CENTRE);
    EXPECT_EQ(clicks, 0);
}

// A player who keeps tapping, at any pace, from before the screen opened, is answered by the first tap that comes once
// the control is ready, and never before.
TEST_F(WidgetTest, AFingerThatKeepsTappingIsAnsweredAsSoonAsTheControlIsReady) {
    Node& screen = Box(canvas, {600, 600});
    CountingButton(Box(screen, {300, 300}));
    Node& spendingNode = Box(screen, {200, 200}, {0, 400});
    Button& spending = spendingNode.Add<Button>();
    int spent = 0;
    spending.onClick.Add(owner, [&] { ++spent; });
    // Only the screen's guard is told of the show. This control's own guard asks for a longer
    // wait, which counts from the end of the show, while the plain wait counts from its beginning.
    spendingNode.Add<TapGuard>().AskForALook();
    TapGuard& guard = screen.Add<TapGuard>();
    constexpr Vec2 SPENDING = CENTRE + Vec2(0, 400);
    constexpr Vec2 BOARD{100, 100};
    constexpr double SHOW_SECONDS = 0.25;

    struct Case {
        Vec2 point;
        double every;
        double readyAfter;
    };
    const Case cases[] = {
        {CENTRE, 0.3, TapGuard::SEEN_SECONDS},
        {CENTRE, 0.9, TapGuard::SEEN_SECONDS},
        {CENTRE, 1.1, TapGuard::SEEN_SECONDS},
        {SPENDING, 0.3, SHOW_SECONDS + TapGuard::LOOK_SECONDS},
        {SPENDING, 0.55, SHOW_SECONDS + TapGuard::LOOK_SECONDS},
    };
    for (const auto& [point, every, readyAfter] : cases) {
        SCOPED_TRACE(fmt::format("{} s apart on {}", every, point.y));
        clicks = spent = 0;
        for (int tap = 0; tap < 3; ++tap) {
            Tap(BOARD);
            RunFor(every);
        }
        const double shownAt = Time::RealNow();
        guard.BeginShow();
        RunFor(SHOW_SECONDS);
        guard.EndShow();
        double answeredAfter = -1;
        // The limit ends the loop if no tap is answered; -1 then fails the first check below.
        while (answeredAfter < 0 && Time::RealNow() < shownAt + 5) {
            RunFor(every);
            const double tappedAfter = Time::RealNow() - shownAt;
            Tap(point);
            if (clicks + spent > 0)
                answeredAfter = tappedAfter;
        }
        // At 0.3 s apart, the answer has to come within 0.4 s of the control being ready, so the
        // refused taps before it may not lengthen the wait.
        EXPECT_GE(answeredAfter, readyAfter);
        // A tap takes a few frames of its own.
        EXPECT_LT(answeredAfter, readyAfter + every + 0.1) << "the first tap once it is ready";
    }
}

TEST_F(WidgetTest, TheSecondTapOfADoubleOneLandsOnNothingThatItOpensOrUncovers) {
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

    Tap(OPENER);
    ASSERT_TRUE(popup.IsActiveSelf());
    RunFor(0.15);
    Tap(CENTRE);
    EXPECT_EQ(clicks, 0);
    RunFor(TapGuard::SEEN_SECONDS);
    ASSERT_TRUE(EventSystem::FindTapPoint(inside));
    Tap(CENTRE);
    EXPECT_EQ(clicks, 1) << "a refused tap makes the next one wait no longer";

    // Uncovered, the node waits to be seen again.
    clicks = 0;
    guard.Uncover(Time::RealNow());
    RunFor(0.15);
    Tap(CENTRE);
    EXPECT_EQ(clicks, 0);
    // Together with the 0.15 s before the refused tap this makes up the wait, which counts from
    // the uncovering and not from that tap.
    RunFor(TapGuard::SEEN_SECONDS - 0.15);
    Tap(CENTRE);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, AControlBesideTheBoardTakesNoPressSoonAfterOneOnTheBoard) {
    Button& button = CountingButton(Box(canvas, {300, 300}));
    button.GetNode().Add<TapGuard>().AskForAPause();
    constexpr Vec2 BOARD{500, 500};
    constexpr double STRAY = TapGuard::PAUSE_SECONDS - 0.1;
    constexpr double AIMED = TapGuard::PAUSE_SECONDS + 0.05;

    // Only the press just before counts, and only when it was on the board: a refused press on the button lets the
    // next one through however soon, and so does a click.
    struct Case {
        Vec2 before;
        double gap;
        int clicks;
    };
    const Case cases[] = {{BOARD, STRAY, 0}, {BOARD, AIMED, 1}, {CENTRE, 0.1, 1}};
    for (const auto& [before, gap, expected] : cases) {
        SCOPED_TRACE(fmt::format("{} s after a press at {}", gap, before.x));
        RunFor(1);
        Tap(BOARD);
        RunFor(STRAY);
        // In the third case this is a press on the button itself, too soon after the board and so
        // refused. It then stands between the board and the next press, which clicks though it
        // comes only 0.1 s later.
        Tap(before);
        clicks = 0;
        RunFor(gap);
        Tap(CENTRE);
        EXPECT_EQ(clicks, expected);
    }
    clicks = 0;
    Tap(CENTRE);
    EXPECT_EQ(clicks, 1);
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
    // 9000 of content in a view of 1000 leaves 8000 to scroll. The normalized position runs from 1
    // at the top, scroll position 0, to 0 at the end, scroll position 8000.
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
    // Of the 400 dragged beyond the end less than half takes effect, and letting go springs all of
    // it back.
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
    // Padding of 30 and two gaps of 10 leave 950 of the 1000. The top takes 100 and the bottom its
    // least height of 150 instead of 50, so the flexible middle gets 700. The hidden child costs
    // neither height nor a gap.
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
    // Three cells of 100 and two gaps of 10 make 320 and fit in 330, with 5 left on either side.
    // The fourth starts a second row, so the grid is 2 * 100 + 20 = 220 high. The row then takes
    // 330 + 50 = 380 by 220 and centres the side box at (220 - 50) / 2 = 85.
    EXPECT_EQ(RectTransform::Of(row).Size(), Vec2(380, 220));
    EXPECT_EQ(PlaceOf(grid.Child(2)), (Rect{225, 120, 100, 100}));
    EXPECT_EQ(PlaceOf(grid.Child(3)), (Rect{5, 0, 100, 100}));
    EXPECT_EQ(PlaceOf(side), (Rect{330, 85, 50, 50}));
}

class ListTest : public WidgetTest, public ListDataSource {
protected:
    ListTest() {
        // Done in the constructor's body, when the count and the template below are built, because
        // the list calls back into this fixture's overrides.
        list.SetDataSource(*this);
        list.ReloadData();
    }

    int GetNumberOfCells() override { return count; }
    // The first cell differs so that places can't be had by multiplying alone: cell n, from 1 on,
    // starts at 400 * n + 300, so cell 100 starts at 40300.
    float GetCellViewSize(int dataIndex) override { return dataIndex == 0 ? 700 : 400; }

    Component& GetCellView(RecyclingList& from, int dataIndex) override {
        Image& cell = from.GetCellView(source);
        // Nodes are used again for other data, so the name is set on each call; Shown relies on
        // it.
        cell.GetNode().SetName(std::to_string(dataIndex));
        return cell;
    }

    /// Each cell that is switched on, in drawing order, with the depth of its top below the viewport's.
    std::string Shown() const {
        // The 1460 below is the top of the viewport on the screen: the centre at 960 plus half of
        // 1000.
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
    // The middle of the viewport, 500, plus half a cell, 200, puts cell 100 at depth 700, so the
    // list stands at 40300 - 700 = 39600.
    list.JumpToDataIndex(100, {.scrollerOffset = 0.5f, .cellOffset = -0.5f});
    EXPECT_EQ(Shown(), "98@-100 99@300 100@700 ");
    list.SetScrollPosition(list.ScrollPosition() - 450);
    Step();
    EXPECT_EQ(Shown(), "97@-50 98@350 99@750 ");
    // An index past the end stops at the last full view: the 200 cells take 80300, so the position
    // is 79300, and the last cell, which starts at 79900, shows at 600.
    list.JumpToDataIndex(999);
    EXPECT_EQ(Shown(), "197@-200 198@200 199@600 ");
    // Nine different cells have been shown by now, with three nodes between them.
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
    // Cell 2 starts at 700 + 400 = 1100, so at even speed half the time brings the list to 550.
    EXPECT_NEAR(list.ScrollPosition(), 550, 20);
    EXPECT_EQ(completions, 0);
    RunFor(1);
    EXPECT_EQ(list.ScrollPosition(), 1100);
    EXPECT_EQ(completions, 1);

    list.JumpToDataIndex(50, jump);
    // The drag takes over long before cell 50, at 20300, is reached; the jump still reports its
    // end, once.
    DragUp(100);
    RunFor(2);
    EXPECT_LT(list.ScrollPosition(), 5000);
    EXPECT_EQ(completions, 2);
}

} // namespace
