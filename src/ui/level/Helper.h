#pragma once

namespace Vorn {

class ScreenUI;

/// One of the two helpers that every level offers, with all in which they differ.
struct Helper {
    /// As analytics name the helper, and the place of its rewarded ad.
    const char* name;
    const char* adPosition;
    /// Runs it, unpaid; false when it found nothing to act on.
    bool (*run)();
    int (*stock)();
    void (*setStock)(int amount);
    /// The popup that sells a use.
    ScreenUI& (*gemPopup)();

    static const Helper HELICOPTER, HINT;
};

} // namespace Vorn
