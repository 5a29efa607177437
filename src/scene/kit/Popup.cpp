/*
 * Lets a popup drive a kit dialog, by building the dialog under the popup's node and handing its
 * parts over.
 */
#include "scene/kit/Popup.h"

#include "ui/screen/BasePopup.h"

namespace Vorn::Kit {

Dialog Popup(BasePopup& popup, std::string_view title, Tone tone) {
    const Element host = Element(popup).Hidden();
    const Dialog dialog(host, title, tone);
    popup.activeObject = host;
    popup.mainPanel = dialog.mainPanel;
    popup.blackPanel = dialog.backdrop;
    return dialog;
}

} // namespace Vorn::Kit
