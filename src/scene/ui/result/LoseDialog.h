#pragma once

#include "scene/kit/Dialog.h"

namespace Vorn {

class ContinuePanel;
class GemOffer;

/// The dialog of a lost level: it drops in with a picture of what went wrong, and the offers follow underneath.
class LoseDialog : public Kit::Dialog {
public:
    LoseDialog(Element host, std::string_view title);

    /// The quiet retry under the panel; and the green one of a panel that has nothing else to offer.
    Element Retry(Name name = "btnRetry") const;
    Element OnlyRetry(Name group, Name name) const;

    /// Makers for a column of the panel. A well with what an offer gives; as a Text it is the amount.
    static Element Gain(Element column, Name name, Sprite icon, std::string_view amount);
    static Element MovesGain(Element column, int moves);
    static Element GemButton(Element column, Name name, std::string_view caption, int price);

    /// The gem and ad buttons go into the column, and the buy-gems panel over everything that is on the host so far.
    /// Returns the gem button.
    Element AddGemOffer(GemOffer& offer, Element column) const;
    /// Sets all the fields of the panel. Returns the column of its continue controls.
    Element AddContinue(ContinuePanel& panel) const;

private:
    Element m_Host;
};

} // namespace Vorn
