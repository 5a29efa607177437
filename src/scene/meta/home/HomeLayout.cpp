/*
 * Builds the saga home: the map at the back, then the currency tabs, the start buttons and a
 * column of entries on each side. BuildHomeSaga makes the shared nodes first and passes them to
 * the helpers, which fill the fields of ScreenHomeSaga and gather the button animations in one
 * ScreenHomeButtonAnim. The order of the calls matters, since later steps read fields that earlier
 * ones have set. Modes that exclude each other are built in the same place, with the alternatives
 * hidden at first.
 */
#include "scene/meta/home/HomeLayout.h"

#include "engine/canvas/HitArea.h"
#include "meta/giftbox/ScreenHomeGiftBox.h"
#include "meta/home/ScreenHomeButtonAnim.h"
#include "meta/home/ScreenHomeSaga.h"
#include "meta/home/UnlockLevel.h"
#include "meta/race/Race.h"
#include "meta/race/ScreenHomeWinStreak.h"
#include "meta/saga/HomeSagaMapScroller.h"
#include "meta/ticket/ScreenHomeTicket.h"
#include "scene/kit/Widgets.h"
#include "scene/meta/home/GiftBoxLayout.h"
#include "scene/meta/home/SagaMapLayout.h"
#include "scene/meta/home/TicketLayout.h"
#include "scene/meta/race/RaceHomeLayout.h"
#include "scene/ui/level/LivesBar.h"
#include "ui/widgets/UIButtonDisable.h"

namespace Vorn {

namespace {

constexpr float TAB_WIDTH = 240;
constexpr float TAB_Y = -92;

// The slots are centred at 172, 457 and 742; with tabs 240 wide, 45 units stay free between them.
// The tab must have parts named "plus" and "amount".
Kit::Element PlaceTab(Kit::Element tab, int slot) {
    // Three tabs and the gear share the width, so the plus sits on the icon and leaves the pill to the amount.
    tab.Part("plus").Scale(0.7f).At(Kit::Left, 58, -30);
    tab.Part("amount").Fill(86, 0, 20, 0);
    return tab.Size(TAB_WIDTH, 76).At(Kit::TopLeft, 172 + 285.0f * slot, TAB_Y);
}

void AddTopBar(ScreenHomeSaga& screen, Kit::Element safe) {
    const auto gold = PlaceTab(Kit::CurrencyButton(safe, "tabGold", Kit::Currency::Gold), 0);
    screen.tabGold = gold;
    screen.txtCurrentGold = gold;
    screen.tabTicket = PlaceTab(Kit::CurrencyButton(safe, "tabTicket", Kit::Currency::Ticket), 1);

    // The home moves this tab by its face alone, so the face takes the taps.
    const auto gem = PlaceTab(Kit::CurrencyButton(safe, "tabGem", Kit::Currency::Gem), 2).Hidden();
    // The root goes up and the face down by the same 6.5, so the face stays level with the other
    // tabs: -92 + 6.5 - 6.5 = -92.
    gem.GetRect().SetAnchoredPosition(gem.GetRect().AnchoredPosition() + Vec2(0, 6.5f));
    gem.Content().Blocking().GetRect().SetAnchoredPosition({0, -6.5f});
    gem.Get<Image>().leastTapSize = Kit::LEAST_TAP_SIZE;
    // Without this the root would go on taking taps at its own place after the face has moved
    // away.
    gem.Get<HitArea>().raycastTarget = false;
    screen.tabGem = gem;
    screen.txtCurrentGem = gem;

    // Shares slot 2 with the gem tab. Both start hidden, and they would overlap if both were
    // shown.
    const auto lives = safe.Plain("tabLivesToPlay", Color::WHITE.WithAlpha(0)).Hidden();
    PlaceTab(LivesBar(lives, "btnBar"), 2).Part("plus").Hidden();
    screen.tabLivesToPlay = lives;
    screen.btnSetting = safe.IconButton("btnSetting", "icons/gear").Size(124).At(Kit::TopRight, -96, TAB_Y);
}

Kit::Element StartButton(Kit::Element group, Kit::Element::Name name, std::string_view caption = "PLAY",
                         Kit::Tone tone = Kit::Go) {
    const auto button = group.Button(name, caption, tone).Size(580, 190).Sound(Kit::Click::Play).Pulse(0.018f, 1.6f);
    button.Shiny();
    return button;
}

/// A mode's button beside the start button.
Kit::Element ModeButton(Kit::Element group, Kit::Element::Name name, Sprite icon, Kit::Tone tone,
                        std::string_view caption) {
    // The start button reaches 290 from the middle and this one begins at 410 - 85 = 325, which
    // leaves a gap of 35. Its right edge at 495 stays within the 1000 wide area.
    return group.IconButton(name, icon, tone, caption).Size(170).At(410, 6);
}

/// Returns the group that stands in for the others during a race.
Kit::Element AddStartButtons(ScreenHomeSaga& screen, Kit::Element safe) {
    const auto area = safe.Group("startArea").Size(1000, 220).At(Kit::Bottom, 0, 130);
    // Stands outside the groups and is the one start button that is not hidden at first. The
    // groups are added later at the same place, so the start button of a shown group covers it.
    screen.btnPlay = StartButton(area, "btnPlay");

    const auto escape = area.Group("groupBtnEscape").Hidden();
    screen.groupBtnEscape = escape;
    screen.btnEscapeStart = StartButton(escape, "btnEscapeStart");
    screen.btnEscape = ModeButton(escape, "btnEscape", "icons/escape", Kit::Orange, "Escape");

    const auto challenge = area.Group("groupBtnChallenge").Hidden();
    screen.groupBtnChallenge = challenge;
    screen.btnChallengeStart = StartButton(challenge, "btnChallengeStart");
    const auto toChallenge = ModeButton(challenge, "btnChallengeV2", "icons/trophy", Kit::Coral, "Challenge");
    screen.btnChallengeV2 = toChallenge;
    screen.imgNotiChallengeV2 = toChallenge.Alert("imgNotiChallengeV2");

    const auto rescue = area.Group("groupBtnRescue").Hidden();
    screen.groupBtnRescue = rescue;
    screen.btnRescuePlay = StartButton(rescue, "btnRescuePlay", "RESCUE", Kit::Coral).Icon("icons/rescue");
    screen.btnRescueSkip = ModeButton(rescue, "btnRescueSkip", "icons/skip", Kit::Blue, "Skip");

    const auto race = area.Group("groupBtnWinStreak").Hidden();
    // Has no field on the screen; the returned group is what leads to it.
    StartButton(race, "btnStartWinStreak", "RACE").Icon("icons/race");
    return race;
}

void AddLeftEntries(ScreenHomeSaga& screen, const EntryColumn& left, ScreenHomeButtonAnim& idle, Kit::Element stage) {
    const auto gems = left.Entry("btnShopGem", "icons/gem", Kit::Teal, "Gems").Hidden();
    screen.btnShopGem = MakeLockable(gems);
    screen.imgNotiShopGem = gems.Alert("imgNotiShopGem");
    // The badge field must be set before this call: MakeLively checks it at once, and an empty one
    // would leave the entry without its notice.
    idle.buttonAnimationsGemShop.push_back(MakeLively(gems, "hop", UnlockLevel::GEM_SHOP, screen.imgNotiShopGem));
    // The gold tab calls this bubble up too, also when there is no gem entry for it to hang on.
    const auto firstPlace = left.column.Group("firstPlace").Size(148).At(Kit::Top, 0, -74);
    screen.imgPopupShopGem = left.UnlockBubble(firstPlace, "imgPopupShopGem", UnlockLevel::GEM_SHOP);

    const auto wheel = left.Entry("btnLuckyWheel", "icons/wheel", Kit::Violet, "Wheel");
    screen.btnLuckyWheel = MakeLockable(wheel);
    screen.imgNotiLuckyWheel = wheel.Alert("imgNotiLuckyWheel");
    screen.imgPopupLuckyWheel = left.UnlockBubble(wheel, "imgPopupLuckyWheel", UnlockLevel::LUCKY_WHEEL);
    // Takes the same constant as the bubble, so the level in the text and the one in the animation
    // cannot drift apart.
    idle.buttonAnimations.push_back(MakeLively(wheel, "spin", UnlockLevel::LUCKY_WHEEL, screen.imgNotiLuckyWheel));

    screen.screenHomeTicket = AddTicketClock(left, stage, wheel);

    const auto ladder = left.Entry("btnWatchAdsDaily", "icons/ladder", Kit::Sun, "Ladder").Hidden();
    screen.btnWatchAdsDaily = ladder;
    screen.imgNotiWatchAdsDaily = ladder.Alert("imgNotiWatchAdsDaily");
}

void AddRightEntries(ScreenHomeSaga& screen, const EntryColumn& right, ScreenHomeButtonAnim& idle, Kit::Element stage) {
    const auto shop = right.Entry("btnShop", "icons/garage", Kit::Blue, "Garage");
    screen.btnShop = shop;
    idle.btnShopThemeOld = MakeLively(shop, "hop", 0);
    // A second garage button with the same look, hidden at first. Unlike btnShop it has a badge,
    // and its animation goes into the gem shop list.
    const auto shopCar = right.Entry("btnShopCar", "icons/garage", Kit::Blue, "Garage").Hidden();
    screen.btnShopCar = shopCar;
    screen.imgNotiShopCar = shopCar.Alert("imgNotiShopCar");
    idle.buttonAnimationsGemShop.push_back(MakeLively(shopCar, "hop", 0, screen.imgNotiShopCar));

    const auto challenge = right.Entry("btnChallenge", "icons/trophy", Kit::Coral, "Challenge").Hidden();
    screen.btnChallenge = MakeLockable(challenge);
    screen.imgNotiChallenge = challenge.Alert("imgNotiChallenge");
    screen.imgPopupChallenge = right.UnlockBubble(challenge, "imgPopupChallenge", UnlockLevel::CHALLENGE);
    idle.buttonAnimations.push_back(MakeLively(challenge, "wiggle", UnlockLevel::CHALLENGE, screen.imgNotiChallenge));

    const auto daily = right.Entry("btnDailyChallenge", "icons/calendar", Kit::Orange, "Daily").Hidden();
    screen.btnDailyChallenge = MakeLockable(daily);
    screen.imgNotiDailyChallenge = daily.Alert("imgNotiDailyChallenge");
    screen.imgPopupDailyChallenge = right.UnlockBubble(daily, "imgPopupDailyChallenge", UnlockLevel::DAILY_CHALLENGE);
    idle.buttonAnimations.push_back(
        MakeLively(daily, "wiggle", UnlockLevel::DAILY_CHALLENGE, screen.imgNotiDailyChallenge));

    // Gives the prize flights a fixed target, whichever garage button is shown. As 74 is half of
    // 148, it covers the square of an entry at the top of the column.
    const auto garagePlace = right.column.Group("garagePlace").Size(148).At(Kit::Top, 0, -74);
    // Dereferences txtCurrentGold, so AddTopBar must have run by now.
    screen.screenHomeGiftBox = AddGiftBox(right, stage, garagePlace, *screen.txtCurrentGold);
}

} // namespace

void BuildHomeSaga(ScreenHomeSaga& screen) {
    const Kit::Element root(screen);
    screen.homeSagaMapScroller = AddSagaMap(root);
    root.Stretched("topShade", "kit/fade").Band(Kit::Top, 260).Paint(Kit::INK.WithAlpha(0.3f));

    const auto safe = root.Safe();
    // Made after the safe area and so drawn over all of it, although that is filled later: the
    // order of the siblings counts, not that of the filling.
    const auto stage = root.Group("flights");
    auto& idle = root.Add<ScreenHomeButtonAnim>();
    AddTopBar(screen, safe);
    AddLeftEntries(screen, EntryColumn(safe, Kit::TopLeft), idle, stage);
    const EntryColumn right(safe, Kit::TopRight);
    AddRightEntries(screen, right, idle, stage);

    // The start buttons are built first, as their race group is an argument here. The right column
    // is kept in a variable because the race needs it as well.
    ScreenHomeWinStreak& race = AddHomeWinStreak(right, AddStartButtons(screen, safe));
    screen.screenHomeWinStreak = race;
    // Has to come after AddHomeWinStreak, which supplies the button and the badge read here.
    idle.btnRaceWinStreak = MakeLively(*race.btnWinStreak, "wiggle", Race::UNLOCK_LEVEL, race.noti);
}

} // namespace Vorn
