/*
 * Builds the node tree of the daily challenge screen and stores the parts that the screen drives
 * later in the fields of ScreenDailyChallenge. BuildDailyChallengeScreen is the entry; it calls
 * one helper per region from the back to the front, as siblings made later are drawn over earlier
 * ones. Moving parts go through Animate, which ties a skeleton and its clips to a node. Some parts
 * share a place and are all built here, so their owners have to choose which one shows.
 */
#include "scene/meta/daily/DailyChallengeLayout.h"

#include "engine/animation/Skeleton.h"
#include "meta/daily/DailyChallengeGiftBox.h"
#include "meta/daily/DailyChallengeProgressBar.h"
#include "meta/daily/DailyChallengeStuckPoint.h"
#include "meta/daily/ScreenDailyChallenge.h"
#include "scene/kit/Kit.h"
#include "scene/meta/GiftOverlayLayout.h"

namespace Vorn {

namespace {

constexpr char CLIPS[] = "daily_challenge";

// Puts the skeleton and its player on the same node and links them through the field. The clips
// keep the order given, so the place has its arrive before its float.
UISkeletonAnimation& Animate(Kit::Element element, std::vector<SkeletonAnimationEntry> clips) {
    Skeleton& skeleton = element.Add<Skeleton>(CLIPS);
    auto& animation = element.Add<UISkeletonAnimation>();
    animation.skeleton = skeleton;
    animation.animations = std::move(clips);
    return animation;
}

void AddSky(Kit::Element root) {
    const auto sky = root.Stretched("sky", "daily/sky").Blocking();
    sky.Rays(2400, Color::WHITE.WithAlpha(0.35f)).At(0, 120);
    auto addClouds = [&](Kit::Element::Name name, float scale, std::initializer_list<Vec2> places) {
        const auto layer = sky.Group(name);
        for (const Vec2& place : places)
            layer.Picture("map/cloud").Scale(scale).At(place.x, place.y);
    };
    // Each depth is one named group, so its clouds can move as one. The near clouds are added
    // later and so pass over the far ones.
    addClouds("far", 0.9f, {{-450, 540}, {490, -230}, {330, 980}, {-300, -640}});
    addClouds("near", 1.4f, {{480, 420}, {-500, -200}});
    Animate(sky, {{"drift", true}});
}

// Builds one point at (0, 0) of the map, without a place of its own. The root carries the button,
// the alert and the cleared mark, so moving or fading it takes them all along.
DailyChallengeStuckPoint& AddStuckPoint(Kit::Element map, int id) {
    const auto root = map.Group(fmt::format("stuckPoint{}", id)).Size(220, 190).At(0, 0).Fadeable();
    auto& point = root.Add<DailyChallengeStuckPoint>();
    point.id = id;
    point.canvasGroup = root;
    point.stuckPointRect = root;

    const auto jam = root.PictureButton("btn", "daily/spot_jam").Scale(1.15f).Sound(Kit::Click::Play);
    point.btn = jam;
    point.stuckPointCar = jam;
    point.notificationRect = jam.Picture("notificationRect", "icons/alert").Size(92).Pivot(0.5f, 0).At(0, 56);
    // A sibling of the button rather than its child, so the mark can show while the button is
    // hidden.
    const auto cleared = root.Group("stuckPointCleared").Hidden();
    cleared.Picture("mark", "daily/spot_cleared");
    Animate(cleared, {{"stamp"}});
    point.stuckPointCleared = cleared;
    return point;
}

void AddPlace(ScreenDailyChallenge& screen, Kit::Element safe) {
    // The progress panel is centred at 310 and is 220 high, so it ends at 420; the 440 kept free
    // here leaves a gap of 20. Positions inside count in the fixed 960 by 1220 area, which is then
    // fitted to the room.
    const auto place = safe.Group("room").Fill(0, 150, 0, 440).Group("place").Size(960, 1220).At(0, 0).FitParent();
    const auto map = place.Picture("imgMapLocation", "daily/map_town").At(0, -75);
    screen.imgMapLocation = map;
    // The points are appended, so a point's index equals its id as long as the list starts empty.
    for (int id = 0; id < DailyChallengeProgressBar::STEPS; id++)
        screen.dailyChallengeStuckPoints.push_back(AddStuckPoint(map, id));

    const auto sign = place.Picture("imgTextLocation", "daily/sign_town").At(0, 520);
    screen.imgTextLocation = sign;
    screen.txtLocationName = sign.Label("txtLocationName", "", Kit::Outlined).FontSize(62).Width(420).At(0, -10);
    Animate(place, {{"arrive"}, {"float", true}});
}

void AddProgress(ScreenDailyChallenge& screen, Kit::Element safe) {
    const auto panel = safe.Picture("progress", "kit/panel").Size(1040, 220).At(Kit::Bottom, 0, 310);
    const auto frame = panel.Picture("progressBar", "daily/progress").At(-75, 32);
    screen.progressBar = frame;
    auto& bar = frame.Add<DailyChallengeProgressBar>();
    bar.progressBarFill = frame.Picture("progressBarFill", "kit/progress_fill_green").Size(784, 44).At(0, 4);
    bar.progressBarFill->SetFillMethod(FillMethod::Stretch);
    bar.progressBarFill->SetFillAmount(0);
    // MARKER_POSITION places the circles, the labels and the marker, which keeps them in line. The
    // factor 0.94 draws the labels towards the middle: for an x of 300 the label sits at 282.
    // Labels count from 1, while the ids of the points start at 0.
    for (int step = 1; const float x : bar.MARKER_POSITION) {
        frame.Picture("kit/circle").Size(26).At(x, 4).Paint(Kit::CREAM);
        bar.txtLevel.push_back(
            frame.Label("txtLevel", fmt::format("Jam {}", step++), Kit::Body).FontSize(42).At(0.94f * x, -72));
    }
    bar.progressBarMarker =
        frame.Picture("progressBarMarker", "daily/marker").Pivot(0.5f, 0).At(bar.MARKER_POSITION[0], 8).Sway(5, 1.6f);

    const auto gift = panel.Group("gift").Size(200).At(415, 36);
    screen.particleGiftBoxReady = gift.Rays(420).Named("particleGiftBoxReady");
    // The closed and the ready box share one picture and differ in their motion. All three boxes
    // fill the same group, so two shown at once would overlap.
    screen.giftBoxClose = gift.Picture("giftBoxClose", "gifts/daily_closed").Fill().Sway(3, 2.4f);
    screen.giftBoxReady = gift.Picture("giftBoxReady", "gifts/daily_closed").Fill().Pulse(0.1f, 0.6f);
    screen.giftBoxOpen = gift.Picture("giftBoxOpen", "gifts/daily_open").Fill();
}

void AddButtons(ScreenDailyChallenge& screen, Kit::Element safe) {
    screen.btnHome = safe.IconButton("btnHome", "icons/home").Size(124).At(Kit::TopLeft, 96, -92);
    const auto play = safe.Button("btnPlay", "PLAY").Size(600, 170).At(Kit::Bottom, 0, 95).Icon("icons/play");
    play.Sound(Kit::Click::Play).Shiny();
    screen.btnPlay = play;
    // Takes the place of the play button and is wider, 860 against 600, so it would cover that
    // button if both were shown.
    screen.btnHomeComeback = safe.Button("btnHomeComeback", "Come back tomorrow", Kit::Blue)
                                 .Size(860, 170)
                                 .At(Kit::Bottom, 0, 95)
                                 .Icon("icons/home");

    const auto hand = safe.Group("imgHand").Size(100).At(Kit::Bottom, 350, 62).Hidden();
    hand.Picture("hand", "icons/hand").Pivot(0.4f, 0.96f).At(0, 0).Scale(0.8f).Rotate(35);
    screen.imgHand = Animate(hand, {{"point"}});
}

DailyChallengeGiftBox& AddGiftOverlay(Kit::Element root) {
    const auto overlay = root.Group("dailyChallengeGiftBox");
    auto& gift = overlay.Add<DailyChallengeGiftBox>();
    const auto stage = BuildGiftOverlay(gift, -250, gift.REWARD_HEIGHT);

    const auto skeleton = stage.Group("giftBoxSkeleton");
    const auto box = skeleton.Group("box").Size(620).Pivot(0.5f, 0.1f).At(0, -130);
    box.Glow(1000, Kit::SUN).Named("light");
    box.Picture("base", "gifts/daily_base").Fill();
    box.Picture("lid", "gifts/daily_lid").Fill();
    gift.giftBoxSkeleton = Animate(skeleton, {{"animation1"}, {"animation2", true}});

    // Uses the height that was given to BuildGiftOverlay, so the card and the reward meet at one
    // place.
    const auto card = stage.Group("cardSkeleton").Size(100).At(0, gift.REWARD_HEIGHT).Scale(1.4f).Hidden();
    card.Picture("card", "gifts/card_back_trail");
    gift.cardSkeleton = Animate(card, {{"turn"}});

    const auto safe = overlay.Safe();
    safe.Ribbon("ribbon", "Daily gift", Kit::Teal).At(0, 700);
    gift.txtDesc = safe.Label("txtDesc", "", Kit::Outlined).FontSize(64).At(0, -740).Pulse();
    return gift;
}

} // namespace

void BuildDailyChallengeScreen(ScreenDailyChallenge& screen) {
    const Kit::Element root(screen);
    AddSky(root);
    const auto safe = root.Safe();
    safe.Label("title", "Daily Challenge", Kit::Title).At(Kit::Top, 0, -88);
    AddPlace(screen, safe);
    AddProgress(screen, safe);
    AddButtons(screen, safe);
    // Hangs on the root and comes last, so the overlay lies over the buttons and is not held to
    // the safe area.
    screen.dailyChallengeGiftBox = AddGiftOverlay(root);
}

} // namespace Vorn
