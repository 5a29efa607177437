#pragma once

#include "core/GameBehaviour.h"
#include "services/consent/ConsentServices.h"

namespace Engine {
class Button;
}

namespace Vorn {

struct ServicesConfig;

/// Keeps the game from starting until the player's consent is known, and asks for it where it has to.
class ConsentController : public GameBehaviour, public IConsentGate {
public:
    Ref<Node> canvasConsent;
    /// Turns while the answer is awaited.
    Ref<Node> loadingObj;
    Ref<Node> panelConsent;
    Ref<Button> btnConsentURL;
    Ref<Button> btnAccept;

    void AwaitConsent(Action onConsent) override;
    /// Calls `done` once: within this call when consent was given before. The configuration must last until then.
    void StartGetConsent(ServicesConfig& config, Action done);

protected:
    void Update() override;

private:
    void ShowPanel(const ServicesConfig& config);
    void Accept();

    std::unique_ptr<IConsentService> m_ConsentService;
    Action m_Done;
};

} // namespace Vorn
