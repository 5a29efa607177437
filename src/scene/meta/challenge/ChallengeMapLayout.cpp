/*
 * Builds the scrolling map of a ladder from paths of equal height. AddChallengeMap sets up the
 * list and gives its scroller a template, which calls BuildPath to furnish a node with ground,
 * props and two levels. For each level, NodeBuilder makes one look per state and keeps the parts
 * in the level's item. The looks share one place and start hidden, so a change of state is a
 * matter of switching them and needs no building.
 */
#include "scene/meta/challenge/ChallengeMapLayout.h"

#include "meta/challenge/ChallengeLevelCollectionItem.h"
#include "meta/challenge/ChallengeLevelCollectionPath.h"
#include "meta/challenge/ChallengeLevelCollectionScroller.h"
#include "scene/kit/Kit.h"

namespace Vorn {

namespace {

using namespace LevelCollection;
using LadderType = ChallengeLevelCollectionItemType;

// A path is a hairpin to the left and one to the right. A shield stands on each, and what it offers lies inside the
// bend.
constexpr float PATH_HEIGHT = 540;
// How far a shield stands from the middle of the path, to either side.
constexpr float BEND_X = 350;
constexpr float BELOW_VIEW = 400;

struct Landscape {
    const char* name;
    Color propTint;
    // Must not be empty: BuildPath gives the first sprite to its four props and hands the whole
    // list to the path.
    std::vector<Sprite> props;
};

// Whatever is not Hard gets the crazy look, whose props come from other maps and are drawn
// together by a pale violet tint.
Landscape LandscapeOf(LadderType type) {
    if (type == LadderType::Hard)
        return {"hard",
                Color::WHITE,
                {"map/desert/cactus", "map/desert/mesa", "map/desert/rocks", "map/desert/adobe",
                 "map/desert/prickly_pear", "map/desert/pyramid", "map/desert/cactus"}};
    return {"crazy",
            Color::Hex(0xd9c4ff),
            {"map/ice/crystals", "map/forest/mushrooms", "map/forest/pine", "map/town/blossom_tree",
             "map/forest/boulders"}};
}

/// Builds the looks of one node. `inwards` is 1 on the left bend and -1 on the right.
struct NodeBuilder {
    ChallengeLevelCollectionItem& item;
    Kit::Element root;
    // Multiplies the sideways offsets of what stands beside the shield, so one set of numbers
    // serves both bends, mirrored.
    float inwards;

    // Each look has a level text of its own, because the text is a child of the shield and is
    // hidden with it. The reference is to the item's field for that look, which is filled here.
    Kit::Element Shield(Kit::Element::Name name, std::string_view look, Ref<Text>& txtLevel) const {
        const auto shield = root.Picture(name, fmt::format("challenge/node_{}", look)).Hidden();
        txtLevel = shield.Label("txtLevel", "", Kit::Title).Width(130).At(0, 14);
        return shield;
    }

    /// It also takes the taps on its shield.
    Kit::Element Button(Kit::Element shield, Kit::Element::Name name, std::string_view caption, Kit::Tone tone,
                        float width) const {
        // The near edge stays 130 from the shield's centre at any width: 440 puts the button's
        // centre at 350, and 310 puts it at 285.
        const float x = inwards * (130 + width / 2);
        const auto button = shield.Button(name, caption, tone).Size(width, 126).At(x, 0).Sound(Kit::Click::Silent);
        // Offsets here count from the button, so -x leads back to the shield: with the button at
        // 285, the area lies at -285 from it.
        Kit::Element(button.GetNode()).Group("shield").Size(220, 240).At(-x, 0).Blocking();
        return button;
    }

    Kit::Element Reward(Kit::Element shield, Kit::Element::Name name, Sprite icon, Ref<Text>& txtAmount) const {
        // Stands just past a button 310 wide. That one ends at 130 + 310 = 440, and this card of
        // 132 begins at 526 - 66 = 460.
        const auto reward = shield.Picture(name, "kit/card_gold").Size(132).At(inwards * 526, 0);
        reward.Picture(icon).Size(104).At(0, 8).Sway(6, 1.8f);
        txtAmount = reward.Label("amount", "", Kit::Outlined).FontSize(44).At(36, -40);
        return reward;
    }

    void AddLocked() const {
        const auto shield = Shield("imgLocked", "locked", item.txtLevelLocked);
        item.imgLocked = shield;
        // At 330 wide, a centre of 295 puts its near edge at 130, in line with the buttons of the
        // other looks.
        const auto plate = shield.Picture("kit/rounded").Size(330, 120).At(inwards * 295, 0);
        plate.Paint(Kit::INK.WithAlpha(0.55f));
        item.txtCompleteLevelX = plate.Label("txtCompleteLevelX", "", Kit::Outlined).FontSize(38).Fill(8);
    }

    void AddUnlockable() const {
        const auto shield = Shield("imgUnlockable", "unlockable", item.txtLevelUnlockable);
        item.imgUnlockable = shield;
        const auto button = Button(shield, "btnUnlock", "Unlock", Kit::Sun, 440);
        item.btnUnlock = button;
        item.txtGoldCost = button.Price("txtGoldCost", "icons/coin");
        // Takes over only the outline and shadow; the size and the colour remain those of the
        // price.
        item.txtGoldCost->SetStyle(Kit::LookOf(Kit::Outlined).style);
        item.imgUnlockNoti = button.Alert("imgUnlockNoti");
    }

    void AddUnlocked() const {
        const auto shield = Shield("imgUnlocked", "unlocked", item.txtLevelUnlocked);
        item.imgUnlocked = shield;
        const auto button = Button(shield, "btnPlay", "Play", Kit::Go, 310).Icon("icons/play");
        // A statement of its own, because Shiny returns the shine and btnPlay needs the button.
        button.Shiny();
        item.btnPlay = button;
        // Both cards take the same place, the second over the first, so one of them has to be off
        // for the other to be seen.
        item.imgReward1 = Reward(shield, "imgReward1", "icons/helicopter", item.txtReward1Amount);
        item.imgReward2 = Reward(shield, "imgReward2", "icons/hint", item.txtReward2Amount);
    }

    void AddFailed() const {
        const auto shield = Shield("imgPlayedFail", "failed", item.txtLevelFail);
        item.imgPlayedFail = shield;
        item.btnPlayAgain = Button(shield, "btnPlayAgain", "Retry", Kit::Blue, 310).Icon("icons/retry");
        item.imgRewardFail1 = Reward(shield, "imgRewardFail1", "icons/helicopter", item.txtRewardFail1Amount);
        item.imgRewardFail2 = Reward(shield, "imgRewardFail2", "icons/hint", item.txtRewardFail2Amount);
    }

    // Like the locked look it has no button, so it offers nothing to tap.
    void AddCompleted() const {
        const auto shield = Shield("imgCompleted", "completed", item.txtLevelCompleted);
        item.imgCompleted = shield;
        shield.Picture("kit/sparkle").Size(58).At(78, 84).Pulse(0.4f, 1.7f);
        const auto prize = shield.Row(10).At(inwards * 310, 0);
        prize.Picture("icons/trophy").Size(112);
        prize.Label("caption", "Cleared!", Kit::Outlined).FontSize(52);
    }

    // Hangs on the root and not on a shield, so it can play whichever look is showing, and is
    // drawn over it.
    void AddBurst() const {
        const auto burst = root.Group("burst").Hidden();
        burst.Picture("ring", "kit/ring").Size(200).Paint(Kit::CREAM);
        const auto stars = burst.Group("stars");
        constexpr int STAR_COUNT = 8;
        for (int i = 0; i < STAR_COUNT; i++) {
            // The stars stand 45 degrees apart on a circle of radius 110, large and small in turn:
            // the first is 58 at (110, 0), the second 40 at about (78, 78).
            const float angle = 2 * PI * i / STAR_COUNT;
            stars.Picture("star", "icons/star").Size(i % 2 ? 40 : 58).At(110 * std::cos(angle), 110 * std::sin(angle));
        }
    }
};

void AddNode(Kit::Element path, LadderType type, float inwards) {
    // The left level is at (-350, 135) and the right one at (350, -135). They are 270 apart in
    // height, half a path, so the spacing carries on evenly into the next path.
    const auto root = path.Group("level").Size(220, 260).At(-inwards * BEND_X, inwards * PATH_HEIGHT / 4);
    auto& item = root.Add<ChallengeLevelCollectionItem>();
    item.challengeLevelCollectionItemType = type;
    const NodeBuilder builder{item, root, inwards};
    builder.AddLocked();
    builder.AddUnlockable();
    builder.AddUnlocked();
    builder.AddFailed();
    builder.AddCompleted();
    builder.AddBurst();
    item.skeleton = root.Add<Skeleton>("challenge");
}

void AddGround(Kit::Element parent, const Landscape& land) {
    // Both reach a little over their edges, so that no crack opens between two paths.
    const auto ground = parent.Tiled("ground", fmt::format("challenge/ground_{}", land.name)).Fill(0, -1, 0, 0);
    // A tile is exactly as high as a path, so the pattern runs on from one to the next. This
    // replaces the sprite's own size, which Tiled has set; the width comes to 486.
    ground.Blocking().Get<Image>().SetTileSize({0.9f * PATH_HEIGHT, PATH_HEIGHT});
    parent.Picture("road", fmt::format("challenge/road_{}", land.name));
}

MapScroller::BaseMapBigItem& BuildPath(Node& node, LadderType type) {
    const Landscape land = LandscapeOf(type);
    const auto root = Kit::Element(node).Size(1080, PATH_HEIGHT);
    auto& path = root.Add<ChallengeLevelCollectionPath>();
    AddGround(root, land);
    // Hangs a full height below the path, so that ground and road can go on where no other path
    // follows.
    const auto footer = root.Group("footer").Band(Kit::Bottom, PATH_HEIGHT, -PATH_HEIGHT);
    AddGround(footer, land);
    path.footer = footer;

    path.propSprites = land.props;
    // Two mirrored pairs. Those at 620 are centred beyond the path's half width of 540: a canvas
    // of 1080 shows barely a sliver of them, one of 1440 the whole.
    for (const Vec2& place : {Vec2(415, 140), Vec2(-415, -130), Vec2(-620, 110), Vec2(620, -110)})
        path.props.push_back(root.Picture("prop", land.props[0]).Size(190).At(place.x, place.y).Paint(land.propTint));

    AddNode(root, type, 1);
    AddNode(root, type, -1);
    path.UpdateListItem();
    return path;
}

} // namespace

ChallengeLevelCollectionScroller& AddChallengeMap(Kit::Element view, LadderType type) {
    const auto viewport = view.Group(type == LadderType::Hard ? "scrollerHard" : "scrollerCrazy").Hidden();
    auto& list = viewport.Add<RecyclingList>();
    list.margin = BELOW_VIEW;
    list.isElastic = false;
    auto& scroller = viewport.Add<ChallengeLevelCollectionScroller>();
    scroller.isReverseScroll = false;
    // Must equal the height that BuildPath gives its root, or the paths would overlap or leave
    // gaps.
    scroller.bigItemHeight = PATH_HEIGHT;
    // The type is captured by value, as the scroller keeps the function after this call has
    // returned.
    scroller.templateBigItem = {"ChallengePath",
                                [type](Node& node) -> MapScroller::BaseMapBigItem& { return BuildPath(node, type); }};
    return scroller;
}

} // namespace Vorn
