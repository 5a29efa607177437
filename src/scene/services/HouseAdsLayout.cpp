/*
 * Builds the house ads on one canvas: a banner strip, a full-page card and a consent form, each
 * hidden at first. BuildHouseAds loads the tips, gives each component its services and tips, and
 * then has a helper make its view. Banner and card both ask NewMechanicTopic for a topic, and the
 * tutorial can open the card directly through a callback set here.
 */
#include "scene/services/HouseAdsLayout.h"

#include "core/config/ConfigFile.h"
#include "engine/canvas/Canvas.h"
#include "scene/kit/Kit.h"
#include "sdk/local/cards/HouseAdCard.h"
#include "sdk/local/cards/HouseBanner.h"
#include "sdk/local/cards/HouseConsentForm.h"
#include "ui/tutorial/TutorialController.h"

namespace Vorn {
namespace {

using namespace Sdk::Local;

// Lower than the consent canvas, which must lie above the ads.
constexpr int SORT_ORDER = 10;

void BuildBanner(Kit::Element canvas, HouseBanner& banner) {
    // The banner's share is taken of the scaler's reference height, not of the screen's pixels,
    // because sizes on this canvas are in reference units.
    const float height = canvas.Get<CanvasScaler>().referenceResolution.y * LocalMediation::BANNER_SHARE;
    const auto strip = canvas.Plain("houseBanner", Color::WHITE).Band(Kit::Bottom, height).Blocking().Hidden();
    banner.strip = strip;
    strip.Plain("kerb", Kit::SAND).Band(Kit::Top, 6);

    // The strip spans the screen, but the tip keeps a fixed width of 1080, so its parts stay
    // together on a wide screen.
    const auto content = strip.Group("content").Size(1080, height);
    banner.tip.imgTip = content.Picture("imgTip", "icons/car").Size(100).At(-460, -3);
    banner.tip.txtTipTitle =
        content.Label("txtTipTitle", "", Kit::Heading).FontSize(42).Align(TextAlign::Left).At(-385, 20);
    banner.tip.txtTip = content.Label("txtTip", "", Kit::Note).Align(TextAlign::Left).At(-385, -27);
    const auto tag = content.Picture("tag", "kit/rounded_small").Size(110, 58).Paint(Kit::TEAL).At(460, -3);
    tag.Label("txtTag", "TIP", Kit::Heading).FontSize(36).Paint(Color::WHITE);
}

// Everything hangs on `page`, so showing or hiding that one node handles the backdrop, the dialog
// and the close button together.
void BuildCard(Kit::Element canvas, HouseAdCard& card) {
    const auto page = canvas.Group("adCard").Hidden();
    card.adCard = page;
    page.Plain("sky", Kit::TEAL).Blocking();
    page.Rays(2800, Color::Hex(0x8ff0e6));

    const Kit::Dialog panel(page.Group("tip"), "Driving tip", Kit::Orange);
    panel.backdrop.Paint(Color::Hex(0, 0));
    card.mainPanel = panel.mainPanel;
    card.tip.imgTip = panel.Picture("imgTip", "tips/follow_arrows").Width(760);
    card.tip.txtTipTitle = panel.Label("txtTipTitle", "", Kit::Heading);
    card.tip.txtTip = panel.Paragraph("txtTip", "");

    // Button and countdown share a box of fixed size, so the dialog keeps its shape when one gives
    // way to the other.
    const auto action = panel.Group("action").Size(700, 160);
    const auto finish = action.Button("btnFinishAd", "Drive on");
    card.btnFinishAd = finish;
    card.txtFinishAd = finish;
    const auto countdown = action.Group("countdown");
    card.countdown = countdown;
    card.txtCountdown = countdown.Label("txtCountdown", "", Kit::Body).At(0, 42);
    card.imgCountdown = countdown.Progress("imgCountdown", Kit::Sun).At(0, -30);

    // Belongs to the page's safe area rather than to the dialog, so it stays in the corner
    // whatever the dialog's height.
    card.btnCloseAd = page.Safe(0).CloseButton("btnCloseAd").At(Kit::TopRight, -100, -100);
}

void BuildConsentForm(Kit::Element canvas, HouseConsentForm& form) {
    const auto host = canvas.Group("consentForm").Hidden();
    form.consentForm = host;
    const Kit::Dialog panel(host, "About ads", Kit::Blue);
    panel.Picture("icons/ad").Size(240);
    panel.Paragraph("txtConsentForm", "The ads here are our own driving tips. We count how often they show, and that "
                                      "count stays on this device.");
    form.btnAgree = panel.Button("btnAgree", "Agree");
}

// The house tips explain a mechanic that the player has just met: its topic is the mechanic's name.
std::string_view NewMechanicTopic() {
    // Without a new mechanic the topic is an empty view.
    const std::optional<Mechanic> mechanic = TutorialController::NewMechanicOnBoard();
    return mechanic ? EnumName(*mechanic) : std::string_view();
}

} // namespace

// The tutorial controller must already stand somewhere under `root`, because its callback is set
// here.
void BuildHouseAds(Node& root, LocalSuite& services) {
    const auto tips = LoadConfig<HouseTips>("house_ads");
    const auto canvas = Kit::MakeCanvas(root, "houseAds", SORT_ORDER);

    auto& banner = canvas.Add<HouseBanner>();
    banner.mediation = services.Mediation();
    banner.tip.tips = tips->banners;
    banner.tip.topic = NewMechanicTopic;
    BuildBanner(canvas, banner);

    auto& card = canvas.Add<HouseAdCard>();
    card.mediation = services.Mediation();
    card.tip.tips = tips->cards;
    card.tip.topic = NewMechanicTopic;
    card.onTopicShown = TutorialController::NoteCardShownByAd;
    BuildCard(canvas, card);

    // One topic holds a tip for the banner and another for the card, filed under the same name, so
    // both can explain the same mechanic.
    for (const HouseTopic& topic : tips->topics) {
        banner.tip.topicTips.emplace(topic.topic, topic.banner);
        card.tip.topicTips.emplace(topic.topic, topic.card);
    }
    // The game decides when a card explains a mechanic by itself; the card only shows it.
    const Ref<HouseAdCard> tipCard = card;
    // The callback outlives this function, so it holds its own Ref to the card instead of the
    // local reference.
    root.GetInChildren<TutorialController>(true)->showCard = [tipCard](std::string_view topic, Action onClosed) {
        tipCard->ShowTip(topic, std::move(onClosed));
    };

    auto& form = canvas.Add<HouseConsentForm>();
    form.consent = services.Consent();
    BuildConsentForm(canvas, form);
}

} // namespace Vorn
