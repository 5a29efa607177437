#pragma once

#include "scene/kit/Element.h"

namespace Vorn::Kit {

/// A framed panel under a ribbon, in the middle of a darkened screen. As an element it is the panel: a column 780 wide
/// inside, which grows with its children. The whole shrinks when it is too tall for the screen.
class Dialog : public Element {
public:
    /// Builds it on `host`, which is made to fill its parent. An empty title leaves the ribbon out.
    Dialog(Element host, std::string_view title, Tone tone = Coral);

    /// Maker: a close button on the panel's corner.
    Element Close(Name name = "btnClose") const;

    Element backdrop;
    /// The panel with its ribbon and footer: the thing to scale in and out.
    Element mainPanel;
    /// As a Text it is the title.
    Element ribbon;
    /// A column under the panel, over the backdrop.
    Element footer;

private:
    Dialog(Element backdrop, Element mainPanel, std::string_view title, Tone tone);
};

} // namespace Vorn::Kit
