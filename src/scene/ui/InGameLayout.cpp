/*
 * Builds the level screen as one column in the safe area: a flexible HUD part, then the banner's
 * placeholder. The game view is inset in the HUD part, so it shrinks with it.
 */
#include "scene/ui/InGameLayout.h"

#include "engine/canvas/SafeArea.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/canvas/layout/LinearLayout.h"
#include "scene/services/BannerLayout.h"
#include "scene/ui/ScreenPlacement.h"

namespace Vorn {

namespace {

/// The heights that every HUD keeps to, above and below the game view.
constexpr float TOP_BAND = 230;
constexpr float BOTTOM_BAND = 240;

} // namespace

void BuildInGameScreen(ScreenInGame& screen) {
    Node& column = AddFillingNode(screen.GetNode(), "layoutGroup");
    column.Add<SafeArea>();
    column.Add<LinearLayout>(LinearLayout::Column).stretchAcross = true;
    screen.layoutGroup = RectTransform::Of(column);

    Node& hud = AddFillingNode(column, "hud");
    hud.Add<LayoutElement>().flexible = 1;

    screen.gameView = RectTransform::Of(AddFillingNode(hud, "gameView"));
    // The upper offset is negative because y grows upwards: the view starts 240 above the bottom
    // and ends 230 below the top.
    screen.gameView->SetOffsets({0, BOTTOM_BAND}, {0, -TOP_BAND});
    AddBannerPlaceholder(column);

    screen.inGameLayerVersion = screen.GetNode().Add<InGameLayerVersion>();
}

} // namespace Vorn
