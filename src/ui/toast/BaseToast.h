/*
 * Holds a toast's shown flag, which changes only in SetShowing together with the active state;
 * overrides of Show and Hide must therefore call the base version.
 */
#pragma once

#include "core/GameBehaviour.h"

namespace Vorn {

/// A short message over the screens.
class BaseToast : public GameBehaviour {
public:
    virtual bool IsShowing() const { return m_IsShowing; }
    virtual void Show() { SetShowing(true); }
    virtual void Hide() { SetShowing(false); }

private:
    void SetShowing(bool isShowing) {
        m_IsShowing = isShowing;
        SetActive(isShowing);
    }

    bool m_IsShowing = false;
};

} // namespace Vorn
