/*
 * Builds the lucky wheel screen: a scrolling street behind, the wheel with its prizes and bulbs,
 * the spin buttons and a hidden panel for the reward. The prizes come from the "lucky_wheel"
 * config, which is checked against the wheel's picture before the segments are made.
 * ScreenLuckyWheel receives the parts in lists and arranges the segments and bulbs itself, so each
 * list must be complete before its Distribute call. AddPrizes serves both the segments and the
 * reward panel.
 */
#include "scene/meta/wheel/WheelLayout.h"

#include "core/config/ConfigFile.h"
#include "meta/wheel/ScreenLuckyWheelReward.h"
#include "scene/kit/Widgets.h"

#include <algorithm>

namespace Vorn {
namespace {

using Prize = LuckyWheelRewardType;

constexpr int BULB_COUNT = 16;

struct SegmentConfig {
    Prize rewardType = Prize::Gold;
    int rewardAmount = 0;

    // Needed by the count in WheelConfig, which compares type and amount together.
    bool operator==(const SegmentConfig&) const = default;
    void Describe(Fields& fields) { FIELDS(fields, rewardType, rewardAmount); }
};

struct WheelConfig {
    std::vector<SegmentConfig> segments;

    // The helpers must be present in these exact amounts: a wheel with three hints but no segment
    // of two is rejected. They take four of the eight segments, which leaves four to choose
    // freely.
    void Describe(Fields& fields) {
        FIELDS(fields, segments);
        fields.Require(segments.size() == 8, "segments", "must be eight, like the wheel's picture");
        for (const SegmentConfig helper :
             {SegmentConfig{Prize::Hint, 1}, {Prize::Hint, 2}, {Prize::Helicopter, 1}, {Prize::Helicopter, 2}})
            fields.Require(std::ranges::count(segments, helper) > 0, "segments",
                           "must hold one and two of each helper");
    }
};

/// The three prizes, each an icon over its amount, of which the display shows one.
void AddPrizes(RewardDisplay& display, const Kit::Element& parent, float iconSize, Kit::Lettering lettering) {
    // Makes one prize and stores its text through `amount`, straight into the display's field.
    // Offsets scale with the icon: at size 124 the icon rises by about 27 and the amount drops by
    // about 64. All three prizes lie in the same place.
    const auto add = [&](std::string_view name, Sprite icon, Ref<Text>& amount) {
        const auto prize = parent.Group(name);
        prize.Picture(icon).Size(iconSize).At(0, iconSize * 0.22f);
        amount = prize.Label("amount", "0", lettering).At(0, -iconSize * 0.52f);
        return prize;
    };
    display.objGold = add("objGold", "icons/coin", display.txtGold);
    display.objHelicopter = add("objHelicopter", "icons/helicopter", display.txtHelicopter);
    display.objHint = add("objHint", "icons/hint", display.txtHint);
}

void AddStreet(ScreenLuckyWheel& screen, const Kit::Element& root) {
    root.Stretched("sky", "wheel/sky").Blocking();
    // Layers are added from far to near, and the nearer ones get a higher speed, from 0.008 for
    // the clouds to 0.09 for the street, which gives the view depth. Each band is as high as its
    // sprite.
    const auto addLayer = [&](Sprite sprite, Kit::Anchor edge, float y, float speed) {
        const auto layer = root.Tiled("layer", sprite).Band(edge, sprite.Size().y, y);
        screen.scrollingImageBackgrounds.push_back({layer, speed});
    };
    addLayer("wheel/layer_clouds", Kit::Top, -380, 0.008f);
    addLayer("wheel/layer_town", Kit::Bottom, 530, 0.025f);
    addLayer("wheel/layer_street", Kit::Bottom, 230, 0.09f);
    root.Plain("lawn", Kit::GRASS).Band(Kit::Bottom, 234);

    const auto car = root.Group("car").Size(420, 240).At(Kit::Bottom, -270, 470).Scale(0.72f);
    screen.imgCar = car.Picture("imgCar", "cars/body_coral");
    // The wheels are pictures apart from the body, so they can turn while it does not.
    screen.imgCarFirstWheel = car.Picture("imgCarFirstWheel", "cars/wheel").At(105, -66);
    screen.imgCarSecondWheel = car.Picture("imgCarSecondWheel", "cars/wheel").At(-105, -66);
}

void AddWheel(ScreenLuckyWheel& screen, const Kit::Element& wheel) {
    const auto board = wheel.Picture("imgSpinBoard", "wheel/board");
    screen.imgSpinBoard = board;
    const auto config = LoadConfig<WheelConfig>("lucky_wheel");
    for (const SegmentConfig& prize : config->segments) {
        // Segments are children of the board and turn with it. The rim, bulbs, hub and pointer
        // belong to `wheel` and stay still.
        const auto place = board.Group("segment").Size(160);
        auto& segment = place.Add<UIRewardSegment>();
        segment.rewardType = prize.rewardType;
        segment.rewardAmount = prize.rewardAmount;
        segment.rectTransform = place;
        AddPrizes(segment, place, 124, Kit::Title);
        screen.segments.push_back(segment);
    }
    screen.DistributeSegment();

    wheel.Picture("wheel/rim");
    for (int i = 0; i < BULB_COUNT; ++i) {
        const auto bulb = wheel.Picture("wheel/bulb_off");
        screen.lightOffImages.push_back(bulb);
        // The lit bulb is a child of the unlit one, so placing the latter places both, and
        // lighting a bulb only means showing the child.
        screen.lightOnImages.push_back(bulb.Picture("wheel/bulb_on").Hidden());
    }
    screen.DistributeLight();
    wheel.Picture("wheel/hub");
    wheel.Picture("pointer", "wheel/pointer").At(0, 490);
}

ScreenLuckyWheelReward& AddRewardPanel(const Kit::Element& host) {
    auto& reward = host.Hidden().Add<ScreenLuckyWheelReward>();
    const Kit::Dialog panel(host, "You won!", Kit::Sun);
    panel.mainPanel.Rays(1900).ToBack();
    const auto prize = panel.Group("prize").Size(500, 480);
    prize.Glow(620, Kit::SUN);
    // The pulse is on an inner group, so the prizes beat while the glow behind them stays steady.
    AddPrizes(reward, prize.Group("prizes").Pulse(), 280, Kit::Grand);
    reward.btnClaimRewardAds = panel.Button("btnClaimRewardAds", "Claim x2").Ad();
    // In a slot of its own, so that the panel stands still when it appears.
    reward.btnClaimReward = panel.footer.Group("slot").Size(500, 130).Link("btnClaimReward", "Claim");
    return reward;
}

} // namespace

void BuildLuckyWheel(ScreenLuckyWheel& screen) {
    const Kit::Element root(screen);
    AddStreet(screen, root);

    const auto safe = root.Safe();
    // The margins keep the top bar and the buttons free. The wheel is laid out at 1030 by 1300 and
    // then fitted to what remains, so its inner offsets hold on any screen.
    const auto stage = safe.Group("stage").Fill(0, 160, 0, 420).Group("wheel").Size(1030, 1300).FitParent(10);
    stage.Ribbon("title", "Lucky Wheel", Kit::Violet, 760).At(0, 570);
    AddWheel(screen, stage.Group("disc").Size(1030).At(0, -135).Scale(0.96f));

    screen.btnBack = Kit::Disableable(safe.IconButton("btnBack", "icons/back").At(Kit::TopLeft, 105, -100));
    Kit::CurrencyCounter(safe, "ticket", Kit::Currency::Ticket).At(Kit::TopRight, -490, -100);
    const auto gold = Kit::CurrencyCounter(safe, "gold", Kit::Currency::Gold).At(Kit::TopRight, -170, -100);

    const auto buttons = safe.Row(40).At(Kit::Bottom, 0, 100);
    const auto ticket = buttons.Button("btnSpinTicket", "Spin").Size(470, 160);
    ticket.Price("txtCost", "icons/ticket", "1");
    screen.btnSpinTicket = Kit::Disableable(ticket);
    screen.btnSpinAds = Kit::Disableable(buttons.Button("btnSpinAds", "Spin", Kit::Orange).Size(470, 160).Ad());

    // Added to the root last, so that it covers the whole screen when shown. Its gold text is the
    // counter made above, so no second one is needed.
    screen.screenLuckyWheelReward = AddRewardPanel(root.Group("screenLuckyWheelReward"));
    screen.screenLuckyWheelReward->txtCurrentGold = gold;
}

} // namespace Vorn
