/*
 * Ties a form node to the local consent service: the service's event opens the node, and the agree
 * button sends the answer back.
 */
#pragma once

#include "engine/canvas/input/Button.h"
#include "engine/scene/Node.h"
#include "sdk/local/LocalConsent.h"

namespace Sdk::Local {

/// Shows the local consent service's form until the player agrees.
class HouseConsentForm : public Engine::Component {
public:
    Engine::Ref<LocalConsent> consent;
    Engine::Ref<Engine::Node> consentForm;
    Engine::Ref<Engine::Button> btnAgree;

protected:
    void Awake() override {
        consent->onFormShown.Add(*this, [this] { consentForm->SetActive(true); });
        btnAgree->onClick.Add(*this, [this] {
            // Hidden first, so a form shown again from within AcceptForm stays open.
            consentForm->SetActive(false);
            consent->AcceptForm();
        });
    }
};

} // namespace Sdk::Local
