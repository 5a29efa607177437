/*
 * Builds buttons, dialogs and labels with the kit on a test canvas, then presses them or changes
 * the screen and checks clicks, scales and rectangles. The canvas is a member and so exists before
 * the constructor's body gives it the event system.
 */
#include "scene/kit/Kit.h"
#include "engine/canvas/input/EventSystem.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Global.h"
#include "scene/kit/Feedback.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Vorn;

namespace {

class KitTest : public EngineTest {
protected:
    KitTest() { canvas.Add<EventSystem>(); }

    static Rect OnScreen(Kit::Element element) { return element.GetRect().ScreenRect(); }

    // Two opposite corners are enough, as both rectangles are upright.
    static bool Holds(const Rect& outer, const Rect& inner) {
        return outer.Contains(inner.Min()) && outer.Contains(inner.Max());
    }

    Kit::Element canvas = Kit::MakeCanvas(Root(), "canvas");
};

TEST_F(KitTest, ASmallButtonHasAFullTargetAndClicksWhateverItsListeners) {
    const Kit::Element small = canvas.PictureButton("btnInfo", "icons/info").Size(40);
    int taps = 0, clicks = 0;
    Global<Kit::Feedback>().onClick.Add(owner, [&](Kit::Click) { ++clicks; });
    // The listeners are emptied after the button is built, so a click that is still reported
    // cannot hang on them.
    small.Get<Button>().onClick.Clear();
    small.Get<Button>().onClick.Add(owner, [&] { ++taps; });
    // Half of size 40 is 20, so a point 28 from the centre tests the target beyond the picture.
    const Vec2 nearEdge = OnScreen(small).Center() + Vec2(28, 0);

    Press(nearEdge);
    RunFor(0.3);
    EXPECT_LT(small.Content().GetNode().LocalScale().y, 0.95f);
    Release(nearEdge);
    RunFor(1);
    EXPECT_EQ(small.Content().GetNode().LocalScale(), Vec3(1));
    EXPECT_TRUE(taps == 1 && clicks == 1);

    small.Sound(Kit::Click::Silent);
    Tap(nearEdge);
    // The two taps raise the count by one: 28 from the centre is inside the target and 33 is
    // outside.
    Tap(nearEdge + Vec2(5, 0));
    EXPECT_TRUE(taps == 2 && clicks == 1);
}

TEST_F(KitTest, AnOverfullDialogHoldsItsTextsAndClearsTheBannerOnEveryScreen) {
    // The long texts and five pictures ask for more room than the dialog has; on each screen it
    // must still hold them and keep clear of the strip at the bottom.
    const Kit::Dialog panel(canvas.Group("popup"), "A rather long title for one ribbon");
    const Kit::Element heading = panel.Label("heading", "A heading that is wider than its panel", Kit::Heading);
    for (int i = 0; i < 5; ++i)
        panel.Picture("popups/rating");
    const Kit::Element button = panel.Button("btnGo", "A caption that is too long").Ad();
    const Kit::Element link = panel.footer.Link("btnNo", "No thanks");

    for (const Vec2i& screen : {Vec2i(540, 1260), Vec2i(540, 960), Vec2i(720, 960)}) {
        platform.display.width = screen.x;
        platform.display.height = screen.y;
        RunFor(0.1);
        const Rect free = Rect::FromCorners({0, Kit::BANNER_ROOM / 2}, Screen::Size());
        EXPECT_TRUE(Holds(free, OnScreen(panel.ribbon)) && Holds(free, OnScreen(link)));
        EXPECT_TRUE(Holds(OnScreen(panel), OnScreen(heading)) && Holds(OnScreen(panel), OnScreen(button)));
        EXPECT_TRUE(Holds(OnScreen(button), OnScreen(button.Part("line"))));
        for (const Text* text : canvas.GetNode().GetAllInChildren<Text>())
            EXPECT_LE(text->GetLayout().Size().x, text->GetRectTransform().Size().x + 1) << text->GetText();
    }
}

TEST_F(KitTest, AskingForAPartThatIsNotThereSaysWhere) {
    const Kit::Element label = canvas.Label("txtLevel", "1");
    EXPECT_THAT([&] { label.Get<Button>(); }, testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("txtLevel")));
}

} // namespace
