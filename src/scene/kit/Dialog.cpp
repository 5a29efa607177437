/*
 * Stacks a panel and a footer in one column and floats the ribbon over the panel's top edge.
 */
#include "scene/kit/Dialog.h"

#include "engine/canvas/Image.h"

namespace Vorn::Kit {
namespace {

constexpr float WIDTH = 900;
constexpr float RIBBON_WIDTH = 1030;
/// How far the ribbon rises above the panel.
constexpr float RIBBON_RISE = 72;

} // namespace

// The braces make the backdrop first, and so put it behind.
Dialog::Dialog(Element host, std::string_view title, Tone tone)
    : Dialog{host.Fill().Backdrop(), host.Safe().Column().Named("frame").FitParent(20).Column(20).Named("mainPanel"),
             title, tone} {}

// The panel, the ribbon and the footer become children in this order, so the ribbon is drawn over
// the panel.
Dialog::Dialog(Element backdrop, Element mainPanel, std::string_view title, Tone tone)
    : Element(mainPanel.Panel("panel", WIDTH)), backdrop(backdrop), mainPanel(mainPanel),
      ribbon(mainPanel.Ribbon("ribbon", title, tone, RIBBON_WIDTH).Pivot(0.5f, 1).At(Top)),
      footer(mainPanel.Column(12).Named("footer")) {
    Get<Image>().SetSprite("kit/panel_framed");
    mainPanel.Padding(0, RIBBON_RISE, 0, 0);
    Padding(60, title.empty() ? 84 : 140, 60, 96);
    ribbon.GetNode().SetActive(!title.empty());
}

Element Dialog::Close(Name name) const {
    ribbon.Part("caption").Fill(150, 20, 150, 66);
    // Measured from the top of mainPanel, which is 72 above the panel: -46 puts the button's
    // centre 26 over the panel's edge, and -92, without a ribbon, 20 under it.
    return mainPanel.CloseButton(name).At(Top, WIDTH / 2 - 14,
                                          (ribbon.GetNode().IsActiveSelf() ? 26 : -20) - RIBBON_RISE);
}

} // namespace Vorn::Kit
