/*
 * Builds the consent view on its own canvas, hidden at first: a plain backdrop, a loading ring and
 * a dialog with an accept button and a policy link. ConsentController receives the parts and
 * decides what is shown.
 */
#include "scene/services/ConsentLayout.h"

#include "scene/kit/Kit.h"

namespace Vorn {
namespace {

/// Above the house ads.
constexpr int SORT_ORDER = 20;

} // namespace

void BuildConsent(ConsentController& consent) {
    const auto canvas = Kit::MakeCanvas(consent.GetNode(), "canvasConsent", SORT_ORDER).Hidden();
    consent.canvasConsent = canvas;
    canvas.Plain("sky", Kit::BLUE).Blocking();
    canvas.Rays(2800, Color::Hex(0x8fd0ff));

    const auto spinner = canvas.Picture("loadingObj", "kit/ring").Size(160);
    // Three quarters of a ring, since the turning of a full one could not be seen.
    spinner.Get<Image>().SetFillMethod(FillMethod::Radial);
    spinner.Get<Image>().SetFillAmount(0.75f);
    consent.loadingObj = spinner;

    const auto host = canvas.Group("panelConsent");
    consent.panelConsent = host;
    const Kit::Dialog panel(host, "Welcome!");
    // The dialog's own backdrop is made fully transparent, so the sky and rays stay visible.
    panel.backdrop.Paint(Color::Hex(0, 0));
    panel.Picture("brand/emblem").Height(380);
    panel.Paragraph("txtConsent", "Zoomjam keeps your progress and some play statistics, and shows ads to stay free. "
                                  "Tap Accept to agree and hit the road.");
    consent.btnAccept = panel.Button("btnAccept", "Accept");
    consent.btnConsentURL = panel.Link("btnConsentURL", "Privacy Policy");
}

} // namespace Vorn
