/*
 * Joins the kit's elements to the game's components. The functions build or take an element, add
 * the component that drives it, and point the component's fields at the parts it works on.
 * Elements convert to the nodes and components that they carry, so one element can fill several
 * fields.
 */
#include "scene/kit/Widgets.h"

#include "scene/meta/shop/FreeGemsLayout.h"
#include "ui/gradient/UIFullGradient.h"
#include "ui/gradient/UIThemeGradient.h"

namespace Vorn::Kit {
namespace {

// Returns the common base, so that the caller can set the format without knowing which currency it
// is. Ticket shares the last return, which also gives the function a value on every path.
UITextCountAnimation& AddCount(Element counter, Currency currency) {
    switch (currency) {
    case Currency::Gold: return counter.Add<GoldTextCountAnimation>();
    case Currency::Gem: return counter.Add<GemTextCountAnimation>();
    case Currency::Ticket: break;
    }
    return counter.Add<TicketTextCountAnimation>();
}

Element FollowProfile(Element counter, Currency currency) {
    AddCount(counter, currency).textFormat = UITextCountAnimation::TextFormat::UseSeparator;
    return counter;
}

} // namespace

Sprite IconOf(Currency currency) {
    return currency == Currency::Gold ? "icons/coin" : currency == Currency::Gem ? "icons/gem" : "icons/ticket";
}

Element CurrencyCounter(Element parent, Element::Name name, Currency currency) {
    return FollowProfile(parent.Counter(name, IconOf(currency)), currency);
}

Element CurrencyButton(Element parent, Element::Name name, Currency currency) {
    return FollowProfile(parent.CounterButton(name, IconOf(currency)), currency);
}

Element HelperButton(Element parent, Element::Name name, Helper helper) {
    const bool isHint = helper == Helper::Hint;
    const Element button = parent.IconButton(name, isHint ? "icons/hint" : "icons/helicopter", isHint ? Violet : Blue);
    // Both sides of the conditional must come to one type, so the first is cast to the base that
    // the two components share.
    UITextHelperCount& count =
        isHint ? static_cast<UITextHelperCount&>(button.Add<HelperHintCount>()) : button.Add<HelperHelicopterCount>();
    const Element badge = button.Badge("iconAvailable", "0");
    // One badge is both the text and the icon, so switching the icon off takes the number with it.
    count.m_Text = badge;
    count.iconAvailable = badge;
    count.iconAds = button.CornerIcon("iconAds");
    return button.Size(170);
}

// The parts are looked up here and now, two of them by node name, so a price or a shine that is
// added to the button later would be missed. Call it once the button is complete.
Element Disableable(Element button) {
    Node& node = button.GetNode();
    UIButtonDisable& look = button.Add<UIButtonDisable>();
    look.btn = button;
    look.imgDisable = node.Find("greyFace");
    const Node* price = node.Find("price");
    // With a price, the text is taken from inside it; otherwise the search starts at the button
    // itself and finds the caption.
    look.txt = (price ? price : &node)->GetInChildren<Text>(true);
    look.uiShiny = node.GetInChildren<Shine>(true);
    return button;
}

Element RedAlert(Element parent, Element::Name name, float seconds) {
    const Element glow = parent.Stretched(name, "kit/edge_glow").Paint(Color::Hex(0xff2a1f)).Hidden();
    UIAlertBG& alert = glow.Add<UIAlertBG>();
    alert.redAlert = glow;
    alert.tweenOnEnable = true;
    // The default of 0 gives a loop without end; 3 gives one that is not infinite, with a total of
    // 3.
    alert.infiniteLoop = seconds <= 0;
    alert.totalDuration = seconds;
    return glow;
}

Element ThemeFade(Element parent, Anchor edge, float height) {
    using Position = UIThemeGradient::GradientPosition;
    const Element band = parent.Plain("themeFade", Color::WHITE).Band(edge, height);
    const Color solid = GRASS, clear = GRASS.WithAlpha(0);
    // The solid colour belongs at the edge and the clear one towards the middle, so the two change
    // places between Top and Bottom.
    band.Add<UIFullGradient>().SetGradient(edge == Top ? Gradient::Between(clear, solid)
                                                       : Gradient::Between(solid, clear));
    UIThemeGradient& themed = band.Add<UIThemeGradient>();
    themed.m_GradientPosition = edge == Top ? Position::Top : Position::Bottom;
    themed.m_Image = band;
    return band;
}

Element BuyGemPanel(Element parent) {
    const Element root = parent.Group("buyGemPopUp").Hidden();
    // The component sits on the root and moves this group, so that what lies directly on the root
    // stays where it is.
    const Element slider = root.Group("animObjRect");
    UIBuyGemPopUp& popUp = root.Add<UIBuyGemPopUp>();
    popUp.showAnimationType = UIBuyGemPopUp::ShowAnimationType::SlideRightToLeft;
    popUp.animObjRect = slider;
    // Off to the right: the widest canvas of 1440 ends 720 from its middle, far short of 2000.
    popUp.hidePos = {2000, 0};

    const Dialog panel(slider, "Need gems?", Violet);
    // The shade stays put while the panel slides over it.
    panel.backdrop.GetNode().SetParent(root.GetNode(), false);
    // It joins the root after the slider and would lie over the panel, so it is sent behind.
    panel.backdrop.ToBack();
    panel.Close("btnCloseBuyGem").Get<Engine::Button>().onClick.Add(popUp, &UIBuyGemPopUp::Hide);
    AddFreeGems(panel, CurrencyCounter(panel, "gems", Currency::Gem));
    return root;
}

} // namespace Vorn::Kit
