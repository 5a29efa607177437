#pragma once

#include "ui/toast/BaseToast.h"

namespace Vorn {

/// A line of text that rises from the middle of its parent and goes away by itself. Its node has a CanvasGroup, and a
/// Text on or below it.
class ToastNotify : public BaseToast {
public:
    /// Does nothing while it shows.
    void Show() override;
    ToastNotify& SetContent(std::string_view content);
    void ShowAdsNotReady() { SetContent("The ads is not ready").Show(); }
};

} // namespace Vorn
