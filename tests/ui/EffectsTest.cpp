/*
 * Plays reward flights, a toast, confetti, a gem panel and a theme fade in a started game and
 * checks what can be seen at chosen moments. The fixture starts the game and lets a second pass;
 * each test then sets the player's data, builds or fetches a widget and moves time on with Wait.
 * Waits add up within a test, so changing one shifts the checks after it.
 */
#include "core/audio/AudioController.h"
#include "core/config/GameConfig.h"
#include "engine/canvas/Canvas.h"
#include "scene/kit/Widgets.h"
#include "support/Journey.h"
#include "ui/UIGroup.h"
#include "ui/effects/Confetti.h"
#include "ui/effects/ConfettiGroup.h"
#include "ui/effects/EffectGroup.h"
#include "ui/gradient/UIFullGradient.h"
#include "ui/toast/ToastGroup.h"
#include "zoomjam/scenery/ThemeConfig.h"

using namespace Vorn;

namespace {

class EffectsTest : public Journey, public GameAccess {
protected:
    void SetUp() override {
        Start();
        Wait(1);
    }

    // Starts hidden, so that a test can set the data and build its widgets before they become
    // active.
    static Kit::Element Host() { return Kit::Element(*UI().canvas).Group("host").Hidden(); }

    static void Reward(EffectType type, int amount, Action onFinish) {
        Effect().ShowEffect(type, amount, {0, 0, 0}, {-2, 4, 0}, std::move(onFinish));
    }

    static size_t IconsInTheAir() { return Playtest::FindNodes("flyingIcon").size(); }
};

TEST_F(EffectsTest, ARewardIsCreditedAtOnceAndShownWhenTheFirstIconLands) {
    PlayerData().gold = 100;
    const Kit::Element host = Host();
    const Ref<Text> counter = Kit::CurrencyCounter(host, "gold", Kit::Currency::Gold);
    host.GetNode().SetActive(true);
    int finishes = 0;

    Reward(EffectType::Gold, 50, [&] { ++finishes; });
    EXPECT_EQ(PlayerData().gold, 150);
    // The icons are still flying at 0.63 s and the first has landed by 0.70 s. Until then the
    // balance is ahead of the counter: 150 against 100.
    Wait(0.63);
    EXPECT_TRUE(finishes == 0 && counter->GetText() == "100" && IconsInTheAir() == 10);
    Wait(0.07);
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(GetAudioController().IsPlaying(EventList::Audio::CLAIM_GOLD));
    Wait(1.1);
    EXPECT_TRUE(finishes == 1 && counter->GetText() == "150" && IconsInTheAir() == 0);
    EXPECT_LT(glm::distance(Effect().parent->Child(9).Position(), Vec3(-2, 4, 0)), 0.001f);
}

TEST_F(EffectsTest, AFlightThatIsCutShortStillFinishesExactlyOnce) {
    PlayerData().gold = PlayerData().gem = 0;
    std::string finished;
    Reward(EffectType::Gem, 5, [&] { finished += "gem "; });
    Reward(EffectType::Gold, 1, [&] {
        finished += "first ";
        Reward(EffectType::Gold, 10, [&] { finished += "nested "; });
    });
    Wait(0.3);
    // A new gold flight ends the running one at once. The first callback starts a nested flight,
    // which is ended in turn before this call returns, while the gem flight goes on.
    Reward(EffectType::Gold, 100, [&] { finished += "second "; });
    EXPECT_EQ(finished, "first nested ");

    // This one comes after the first icon of the second has landed, but before its last.
    Wait(0.72);
    Effect().ShowEffectOnly(EffectType::Gold, {}, {}, [&] { finished += "third"; });
    Wait(2);
    EXPECT_EQ(finished, "first nested gem second third");
    // 1 + 10 + 100 gold: a flight that is cut short keeps its credit, and ShowEffectOnly adds
    // nothing.
    EXPECT_TRUE(PlayerData().gold == 111 && PlayerData().gem == 5);
    EXPECT_EQ(Effect().parent->ChildCount(), 20);
}

TEST_F(EffectsTest, AToastIsNeitherRestartedNorQueued) {
    ToastNotify& toast = *Pool::Get<ToastGroup>().Notify();
    EXPECT_FALSE(IsShown("ToastNotify"));
    toast.ShowAdsNotReady();
    Wait(1);
    EXPECT_TRUE(Sees("The ads is not ready"));
    EXPECT_NEAR(toast.GetNode().Position().y, 1, 0.001);
    toast.ShowAdsNotReady();
    // The toast is gone 1.25 s after the first call, so the call at 1 s did not prolong it.
    Wait(0.25);
    EXPECT_FALSE(IsShown("ToastNotify"));
}

TEST_F(EffectsTest, ConfettiFallsAndIsGone) {
    ConfettiGroup& group = Pool::Get<ConfettiGroup>();
    group.ShowConfetti();
    Wait(1);
    EXPECT_GT(group.mainVfx->GetMesh().QuadCount(), 50u);
    Wait(3);
    EXPECT_EQ(group.mainVfx->GetMesh().QuadCount(), 0u);
}

TEST_F(EffectsTest, TheGemPanelSlidesInAgainAfterItIsClosedOrReset) {
    const Kit::Element host = Host();
    UIBuyGemPopUp& panel = Kit::BuyGemPanel(host).Get<UIBuyGemPopUp>();
    host.GetNode().SetActive(true);
    panel.Show();
    Wait(0.5);
    panel.Show();
    EXPECT_EQ(panel.animObjRect->AnchoredPosition(), panel.showPos);
    Tap("btnCloseBuyGem");
    Wait(0.5);
    EXPECT_FALSE(IsShown("buyGemPopUp"));

    panel.Show();
    // A show after closing starts from beyond x = 1080 again, and OnDisplay hides the panel in the
    // middle of that slide.
    EXPECT_GT(panel.animObjRect->AnchoredPosition().x, 1080);
    panel.OnDisplay();
    EXPECT_TRUE(panel.IsHide() && !IsShown("buyGemPopUp"));
}

TEST_F(EffectsTest, AThemeFadeTakesTheThemeOfTheLevelOnTheThemedMapsOnly) {
    PlayerData().level = 15;
    const Kit::Element host = Host();
    const Kit::Element fade = Kit::ThemeFade(host, Kit::Bottom, 200);
    // Levels count from 1 and themes from 0, so level 15 takes theme 14.
    const Color themed = Config().themeConfig->GetThemeData(14).gradients[1].colorKeys[0].color;
    for (const int version : {1, 2}) {
        GetGame().sagaMapVersion = version;
        // Switching the host off and on makes the fade choose its colours for the version just
        // set.
        host.Hidden().GetNode().SetActive(true);
        EXPECT_EQ(fade.Get<UIFullGradient>().GetGradient().colorKeys[0].color == themed, version == 2);
    }
}

} // namespace
