#pragma once

#include "core/hub/Controller.h"
#include "ui/toast/ToastNotify.h"

#include <optional>

namespace Vorn {

/// Holds the toasts, which lie below its node.
class ToastGroup : public Group<ToastGroup> {
public:
    /// Also hides every toast.
    void LocateGroup() override;
    void HideAllToast();

    /// The toasts that were switched on when this was first asked.
    const std::vector<Ref<BaseToast>>& ListToast();
    Ref<ToastNotify> Notify() { return SingleGetChild<ToastNotify>(true); }

private:
    std::optional<std::vector<Ref<BaseToast>>> m_ListToast;
};

} // namespace Vorn
