#pragma once

#include "services/ServicesController.h"
#include "ui/screen/BasePopup.h"

namespace Vorn {

/// The home's settings. Its switches are UISettingsToggle components, which look after themselves.
class PopUpHomeSettings : public BasePopup {
public:
    Ref<Button> btnPrivacyPolicy;

protected:
    void Start() override {
        SetEvent(btnPrivacyPolicy, [] { Services().OpenPrivacyPolicyURL(); });
    }
};

} // namespace Vorn
