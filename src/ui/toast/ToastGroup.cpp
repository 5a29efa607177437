/*
 * Collects the toasts below the node on the first call of ListToast and hides them all when the
 * group is located.
 */
#include "ui/toast/ToastGroup.h"

namespace Vorn {

void ToastGroup::LocateGroup() {
    Group::LocateGroup();
    HideAllToast();
}

void ToastGroup::HideAllToast() {
    for (const Ref<BaseToast>& toast : ListToast())
        toast->Hide();
}

const std::vector<Ref<BaseToast>>& ToastGroup::ListToast() {
    // An empty result also counts as collected, so the search runs once.
    if (!m_ListToast) {
        const std::vector<BaseToast*> toasts = GetNode().GetAllInChildren<BaseToast>();
        m_ListToast.emplace(toasts.begin(), toasts.end());
    }
    return *m_ListToast;
}

} // namespace Vorn
