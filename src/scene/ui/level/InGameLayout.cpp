/*
 * Builds the level screen: a safe-area column shared with the banner and, in its HUD part, one
 * switched-off layer for each of the six HUDs. BuildInGameScreen passes each HUD's builder to
 * `add`, which creates the layer, fills it and lists its node in the InGameLayerVersion, whose
 * typed fields then refer to the same layers. The challenge HUD takes one step more, as one of its
 * effects gets a parent outside the HUD.
 */
#include "scene/ui/level/InGameLayout.h"

#include "engine/canvas/SafeArea.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/canvas/layout/LinearLayout.h"
#include "scene/services/BannerLayout.h"
#include "scene/ui/ScreenPlacement.h"
#include "scene/ui/level/HudPieces.h"
#include "ui/hud/ChallengeInGame.h"
#include "ui/hud/DailyChallengeInGame.h"
#include "ui/hud/LivesCollisionInGame.h"
#include "ui/hud/NormalInGame.h"
#include "ui/hud/RescueInGame.h"
#include "ui/hud/UIFadeEffect.h"
#include "ui/hud/UnpuzzleInGame.h"

namespace Vorn {

namespace {

void BuildNormal(NormalInGame& hud) {
    Hud::TitlePlate(hud, "plate");
    hud.txtLevel = Hud::Title(hud, "txtLevel");
    hud.txtMovesLeft = Hud::Moves(hud);
    Hud::AddButtons(hud, Hud::Extras::SkipAndBarrier);
}

void BuildUnpuzzle(UnpuzzleInGame& hud) {
    Hud::TitlePlate(hud, "plate", "icons/escape");
    hud.txtLevel = Hud::Title(hud, "txtLevel");
    // Its number is green, which would be lost on the grass.
    hud.txtMovesLeft = Kit::Element(hud).Pill("txtMovesLeft", "", 46).At(Kit::Top, 0, Hud::SECOND_LINE_Y - 4);
    // Mirrors the pause button, which AddButtons puts at the same distances from the right corner.
    hud.btnReplay = Kit::Element(hud).IconButton("btnReplay", "icons/retry", Kit::Orange).At(Kit::TopLeft, 106, -96);
    Hud::AddButtons(hud, Hud::Extras::None);
}

void BuildDailyChallenge(DailyChallengeInGame& hud) {
    Hud::TitlePlate(hud, "plate", "icons/calendar");
    hud.txtLevel = Hud::Title(hud, "txtLevel");
    hud.txtMovesLeft = Hud::Moves(hud);
    Hud::AddButtons(hud, Hud::Extras::None);
}

void BuildRescue(RescueInGame& hud) {
    // The talk starts out empty. The field refers to the "body" part of the box, through which the
    // text can be set later.
    hud.txtTalkbox = Hud::AddTimer(hud, "icons/rescue", "").Part("body");
    Hud::AddButtons(hud, Hud::Extras::Skip);
}

/// A "+10s" that drifts upwards. One with a `start` always sets out from there, below the top of its parent.
Template<RectTransform> BonusText(std::string name, float scale, std::optional<Vec2> start) {
    // Copies `scale` and `start` into the builder, which runs after this function has returned.
    return {std::move(name), [=](Node& root) -> RectTransform& {
                const Kit::Element bonus = Kit::Element(root).At(start ? Kit::Top : Kit::Center).Fadeable();
                bonus.Badge("badge", "+10s", "kit/badge_green").At(0, 0).Scale(scale);
                UIFadeEffect& fade = bonus.Add<UIFadeEffect>();
                fade.fadeGraphic = bonus;
                fade.graphicRectTransform = bonus;
                fade.isStartFromOffset = start.has_value();
                fade.offsetStartPos = start.value_or(Vec2(0));
                // The end is counted from the start: (250, -230) drifts to (250, -180), while a
                // text without a start has the offsets (0, 0) and (0, 160).
                fade.offsetEndPos = fade.offsetStartPos + Vec2(0, start ? 50 : 160);
                return bonus.GetRect();
            }};
}

void BuildChallenge(ChallengeInGame& hud) {
    // The moves and the timer are separate groups, each with its own plate and title at the same
    // height. Showing both at once would print one title over the other.
    const Kit::Element moves = Kit::Element(hud).Group("groupImageLevelMoves");
    hud.groupImageLevelMoves = moves;
    Hud::TitlePlate(moves, "plate", "icons/trophy");
    hud.txtLevel = Hud::Title(moves, "txtLevel");
    hud.txtMovesLeft = Hud::Moves(moves);
    Hud::AddTimer(hud, "icons/trophy", "Clear the road in time!");
    Hud::AddButtons(hud, Hud::Extras::SkipAndBarrier);

    UIChallengePool& pool = hud.GetNode().Add<UIChallengePool>();
    hud.uiChallengePool = pool;
    pool.fadeEffectTop = BonusText("fadeEffectTop", 1.2f, Vec2(250, -230));
    pool.fadeEffectMid = BonusText("fadeEffectMid", 1.7f, std::nullopt);
    // Only the top text gets its parent here. The middle one's is a node of the screen, which
    // BuildInGameScreen adds once this HUD is built.
    pool.fadeEffectTopParent = hud.GetNode();
}

// Each slot is an empty heart with a full one stretched over it, so hiding the full picture bares
// the empty one. The display sits on the row itself, and the slots become its children.
void BuildHearts(UIHeartDisplay& display) {
    const Kit::Element row(display);
    const auto slot = [&row] { return row.Picture("slot", "icons/heart_empty").Size(88); };
    display.imgFirstHeart = slot().Picture("imgFirstHeart", "icons/heart").Fill();
    display.imgSecondHeart = slot().Picture("imgSecondHeart", "icons/heart").Fill();

    // The third slot is kept in a variable because it has two children: the golden heart and, in
    // front of it, the button with the plus.
    const Kit::Element extra = slot();
    display.imgExtraHeart = extra.Picture("imgExtraHeart", "icons/heart_gold").Fill();
    const Kit::Element add = extra.PictureButton("btnAddHeart").At(12, 16);
    display.btnAddHeart = add;
    display.imgIconAdd = add.Picture("imgIconAdd", "icons/add").Size(60).At(14, -28).Pulse();
}

// There are two plates, a bare one and one grouped with the hearts, so that the HUD can show
// either form.
void BuildLivesCollision(LivesCollisionInGame& hud) {
    hud.levelObj = Hud::TitlePlate(hud, "levelObj");
    const Kit::Element withHearts = Kit::Element(hud).Group("levelLifeObj");
    hud.levelLifeObj = withHearts;
    Hud::TitlePlate(withHearts, "plate");
    hud.uiHeartDisplay = withHearts.Row(10).Named("uiHeartDisplay").At(Kit::Top, 0, -186).Add<UIHeartDisplay>();
    BuildHearts(*hud.uiHeartDisplay);
    // Added to the HUD and not to either group, so one title serves both plates, and added after
    // them so that it lies in front.
    hud.txtLevel = Hud::Title(hud, "txtLevel");
    Hud::AddButtons(hud, Hud::Extras::Skip);
}

/// The safe area, shared between the HUD and the banner's room. Returns the HUD's part.
Node& BuildLayoutGroup(ScreenInGame& screen) {
    Node& column = AddFillingNode(screen.GetNode(), "layoutGroup");
    column.Add<SafeArea>();
    column.Add<LinearLayout>(LinearLayout::Column).stretchAcross = true;
    screen.layoutGroup = RectTransform::Of(column);

    Node& hud = AddFillingNode(column, "hud");
    // Takes the height that the banner's placeholder leaves over.
    hud.Add<LayoutElement>().flexible = 1;
    AddBannerPlaceholder(column);

    // The insets go left, top, right, bottom. In a HUD part 1920 high the view gets 1920 - 230 -
    // 240 = 1450, and it shrinks when the banner takes room.
    screen.gameView = Kit::Element(hud).Group("gameView").Fill(0, Hud::TOP_BAND, 0, Hud::BOTTOM_BAND);
    return hud;
}

} // namespace

void BuildInGameScreen(ScreenInGame& screen) {
    Node& hud = BuildLayoutGroup(screen);
    InGameLayerVersion& set = screen.GetNode().Add<InGameLayerVersion>();
    screen.inGameLayerVersion = set;
    // `Layer` is deduced from the builder's parameter: add(BuildNormal) creates a NormalInGame,
    // appends its node to set.layer and returns it for the typed field. A HUD added without this
    // helper would be missing from the list.
    const auto add = [&]<class Layer>(void (*build)(Layer&)) -> Layer& {
        Layer& layer = AddLayer(hud, build);
        set.layer.push_back(layer.GetNode());
        return layer;
    };
    set.normalInGame = add(BuildNormal);
    set.unpuzzleInGame = add(BuildUnpuzzle);
    set.dailyChallengeInGame = add(BuildDailyChallenge);
    set.rescueInGame = add(BuildRescue);
    set.livesCollisionInGame = add(BuildLivesCollision);

    ChallengeInGame& challenge = add(BuildChallenge);
    set.challengeInGame = challenge;
    // Has to follow add(BuildChallenge), which creates the pool. The node hangs from the screen
    // and not from the HUD, so the middle text is centred on the full screen, in front of the
    // whole column.
    challenge.uiChallengePool->fadeEffectMidParent = AddFillingNode(screen.GetNode(), "fadeEffectMidParent");
}

} // namespace Vorn
