#pragma once

#include "scene/kit/Kit.h"

namespace Vorn {
class BasePopup;
}

namespace Vorn::Kit {

/// Builds a dialog on the popup's own node, switches that off, and sets the popup's `activeObject`, `mainPanel` and
/// `blackPanel`. For a close button: `popup.btnClose = panel.Close();`
Dialog Popup(BasePopup& popup, std::string_view title, Tone tone = Coral);

} // namespace Vorn::Kit
