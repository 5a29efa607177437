/*
 * Fills the screen of a won level: a shared celebration at the back and, in front of it, one layer
 * for each kind of level. Each layer's builder starts from WinPlaces, which gives it a stage, a
 * well for the prizes and a group for the buttons. It then adds prizes and buttons from the
 * helpers and stores them in the layer's fields. Buttons are placed by the heights of WinStage and
 * not by a column, so pieces that share a height lie on top of each other unless one is hidden.
 */
#include "engine/animation/Animator.h"
#include "meta/race/UIWinStreakLevelWin.h"
#include "scene/ui/ScreenPlacement.h"
#include "scene/ui/result/ResultPieces.h"
#include "scene/ui/result/ResultScreensLayout.h"
#include "scene/ui/result/WinStage.h"
#include "ui/result/win/ChallengeLevelWin.h"
#include "ui/result/win/DailyChallengeLevelWin.h"
#include "ui/result/win/NormalLevelWin.h"
#include "ui/result/win/RescueLevelWin.h"
#include "ui/result/win/SharedLayerLevelWin.h"
#include "ui/result/win/UnpuzzleLevelWin.h"

namespace Vorn {

using namespace ResultPieces;

namespace {

/// The places of a win layer, which pop in after the celebration has begun.
struct WinPlaces {
    // The initializers run in the order in which the fields are declared. The stage has to stay
    // first, because the other two are made on it.
    explicit WinPlaces(Kit::Element layer)
        : stage(WinStage::Add(layer)),
          reward(stage.Inset("reward", 680).Height(180).At(0, WinStage::REWARD_Y).Padding(30, 0, 30, 0).Row(30)),
          buttons(stage.Group("buttons")) {
        layer.Add<Animator>("win_layer");
    }

    Kit::Element stage;
    /// A row in a well.
    Kit::Element reward;
    Kit::Element buttons;
};

// Sits on the last line of the panel. Two main buttons in the same visible group would cover each
// other.
Kit::Element MainButton(Kit::Element row, Kit::Element::Name name, std::string_view caption) {
    const Kit::Element button = WideButton(row, name, caption).At(0, WinStage::BUTTON_Y);
    button.Shiny();
    return button;
}

Kit::Element NextButton(Kit::Element row, Kit::Element::Name name) {
    return MainButton(row, name, "Next").Icon("icons/next");
}

// Takes the line under the panel, the same one as the "No thanks" link of a gold offer.
Kit::Element SideTrip(Kit::Element row, Kit::Element::Name name, std::string_view caption, Sprite icon,
                      Kit::Tone tone) {
    return row.Button(name, caption, tone).Icon(icon).Size(600, 140).At(0, WinStage::FOOTER_Y);
}

// The returned element serves as the picture's group and, where a field wants a text, as the
// amount. The icon and the amount are enlarged here, so a caller need not do it.
Kit::Element Prize(Kit::Element row, Kit::Element::Name name, Sprite icon, std::string_view amount = "0") {
    const Kit::Element prize = row.Amount(name, icon, amount);
    prize.Part("icon").Size(140).Sway(7, 1.6f);
    prize.Part("amount").FontSize(104);
    return prize;
}

/// Returns the gold in the well.
Kit::Element AddGoldOffer(GoldLevelWin& layer, Kit::Element reward, Kit::Element row) {
    // The offer is spread over two parents: the prize goes into the well, and the buttons go into
    // the row. A caller can therefore hide the buttons while the gold stays in view.
    const Kit::Element gold = Prize(reward, "groupGoldImage", "icons/coin");
    layer.imgGoldReward = gold.Part("icon");
    layer.txtGoldReward = gold;

    const Kit::Element bonus = MainButton(row, "btnGoldReward", "Double").Ad();
    layer.btnGoldReward = bonus;
    layer.txtGoldRewardBtn = bonus.Price("txtGoldRewardBtn", "icons/coin");
    layer.btnNoThanks = row.Link("btnNoThanks", "No thanks").At(0, WinStage::FOOTER_Y);
    layer.txtCurrentGold = CornerCounter(layer, "txtCurrentGold", Kit::Currency::Gold);
    return gold;
}

// The labels are fetched again by name with Part, so a name changed in one place must be changed
// in the other too. The group starts hidden.
Kit::Element AddRaceProgress(Kit::Element stage) {
    const Kit::Element group =
        stage.Picture("groupWinStreak", "kit/pill").Size(720, 110).At(0, WinStage::RACE_Y).Hidden();
    const Kit::Element row = group.Row(12);
    row.Picture("icons/race").Size(92);
    row.Label("txtCurrentWinStreak", "0").FontSize(58).Paint(Kit::SUN).Add<UITextCountAnimation>();
    row.Label("txtTotalLevels", "");
    row.Space(40);
    row.Picture("icons/car").Size(92);
    row.Label("txtPlayerLeft", "0").FontSize(58).Paint(Kit::SUN).Add<UITextCountAnimation>();
    row.Label("caption", "left");

    auto& race = group.Add<UIWinStreakLevelWin>();
    race.txtCurrentWinStreak = row.Part("txtCurrentWinStreak");
    race.txtTotalLevels = row.Part("txtTotalLevels");
    race.txtPlayerLeft = row.Part("txtPlayerLeft");
    return group;
}

void BuildNormalWin(NormalLevelWin& layer) {
    const WinPlaces places(layer);
    // The three button groups are alternatives at the same place, of which only this one is
    // visible at first. In the well, gold and ticket are alternatives in the same way.
    const Kit::Element normal = places.buttons.Group("groupBtnNormalMode");
    layer.groupBtnNormalMode = normal;
    layer.groupGoldImage = AddGoldOffer(layer, places.reward, normal);
    layer.groupTicketImage = Prize(places.reward, "groupTicketImage", "icons/ticket", "+1").Hidden();

    const Kit::Element escape = places.buttons.Group("groupBtnEscapeMode").Hidden();
    layer.groupBtnEscapeMode = escape;
    layer.btnNextEscape = NextButton(escape, "btnNextEscape");
    layer.btnEscapeMode = SideTrip(escape, "btnEscapeMode", "Escape Mode", "icons/escape", Kit::Teal);

    const Kit::Element ticket = places.buttons.Group("groupBtnTicket").Hidden();
    layer.groupBtnTicket = ticket;
    layer.btnNextLuckyWheel = NextButton(ticket, "btnNextLuckyWheel");
    // This button and the next have the same place, so showing both would stack them.
    layer.btnEscapeLuckyWheel = SideTrip(ticket, "btnEscapeLuckyWheel", "Escape Mode", "icons/escape", Kit::Teal);
    layer.btnLuckyWheel = SideTrip(ticket, "btnLuckyWheel", "Lucky Wheel", "icons/wheel", Kit::Violet);

    // Goes beside the three groups and not into one of them, so switching the groups leaves it
    // alone.
    layer.groupWinStreak = AddRaceProgress(places.buttons);
    layer.btnHome = HomeButton(layer);
}

// For a win that gives nothing but gold. Layer must serve as a Kit::Element and as a GoldLevelWin.
// The callers name the type outright, because a bare template has no parameter type from which
// AddLayer could tell what to create.
template <class Layer>
void BuildGoldWin(Layer& layer) {
    const WinPlaces places(layer);
    AddGoldOffer(layer, places.reward, places.buttons);
}

void BuildRescueWin(RescueLevelWin& layer) {
    const WinPlaces places(layer);
    // Two prizes and an arrow have to share a well made for fewer pieces, so the gap shrinks from
    // 30 to 10 and everything to 0.85: an icon of 140 shows as 119.
    places.reward.Spacing(10).Scale(0.85f);
    layer.txtTimeBonus = Prize(places.reward, "txtTimeBonus", "icons/stopwatch").Add<UITextCountAnimation>();
    places.reward.Picture("icons/chevron_right").Size(80);
    // The count animation goes on the gold itself, which is why AddGoldOffer returns it.
    layer.goldCount = AddGoldOffer(layer, places.reward, places.buttons).Add<UITextCountAnimation>();
    layer.groupWinStreak = AddRaceProgress(places.buttons);
}

// The rewards are items and not gold, so there is nothing to double and a plain Next takes the
// main place. Each prize fills two fields, one for the picture and one for its amount.
void BuildChallengeWin(ChallengeLevelWin& layer) {
    const WinPlaces places(layer);
    const Kit::Element helicopter = Prize(places.reward, "imgFirstReward", "icons/helicopter");
    layer.imgFirstReward = helicopter;
    layer.txtFirstReward = helicopter;
    const Kit::Element hint = Prize(places.reward, "imgSecondReward", "icons/hint");
    layer.imgSecondReward = hint;
    layer.txtSecondReward = hint;
    layer.btnNext = NextButton(places.buttons, "btnNext");
}

} // namespace

void BuildLevelWinScreen(ScreenLevelWin& screen) {
    FadeIn(screen);
    Node& node = screen.GetNode();
    // Added before the layers, so that they stand in front of it, and switched on here because it
    // belongs to every win.
    AddLayer(node, WinStage::BuildCelebration).SetActive(true);

    LevelWinLayerVersion& set = node.Add<LevelWinLayerVersion>();
    screen.levelWinLayerVersion = set;
    set.normalLevelWin = AddLayer(node, BuildNormalWin);
    set.unpuzzleLevelWin = AddLayer(node, BuildGoldWin<UnpuzzleLevelWin>);
    set.challengeLevelWin = AddLayer(node, BuildChallengeWin);
    set.dailyChallengeLevelWin = AddLayer(node, BuildGoldWin<DailyChallengeLevelWin>);
    set.rescueLevelWin = AddLayer(node, BuildRescueWin);
}

} // namespace Vorn
