/*
 * Shows a spinner while the consent service is asked, then either finishes at once or opens the
 * panel and waits for the accept button. Both ways end in Accept, which records consent, hides the
 * canvas and runs the stored action.
 */
#include "services/consent/ConsentController.h"

#include "engine/canvas/input/Button.h"
#include "engine/platform/Device.h"
#include "engine/scene/Time.h"
#include "services/ServicesConfig.h"
#include "services/ServicesController.h"

namespace Vorn {
namespace {

constexpr float SPINNER_DEGREES_PER_SECOND = 150;

} // namespace

void ConsentController::AwaitConsent(Action onConsent) {
    StartGetConsent(*Services().config, std::move(onConsent));
}

void ConsentController::StartGetConsent(ServicesConfig& config, Action done) {
    canvasConsent->SetActive(true);
    panelConsent->SetActive(false);
    loadingObj->SetActive(true);
    // Stored before CheckConsent, whose answer leads to Accept and needs it.
    m_Done = std::move(done);
    if (Device::IsEditor())
        m_ConsentService = std::make_unique<ConsentMock>();
    else
        m_ConsentService = std::make_unique<ApplovinConsentModule>(config.ApplovinConfig);
    // The config is held by reference here and in the link button's handler, so it must outlive
    // both.
    m_ConsentService->CheckConsent([this, &config](bool isKnown) { isKnown ? Accept() : ShowPanel(config); });
}

void ConsentController::ShowPanel(const ServicesConfig& config) {
    panelConsent->SetActive(true);
    loadingObj->SetActive(false);
    // Clearing first keeps a second showing from stacking handlers.
    btnConsentURL->onClick.Clear();
    btnConsentURL->onClick.Add(*this, [&config] { config.OpenPrivacyPolicy(); });
    btnAccept->onClick.Clear();
    btnAccept->onClick.Add(*this, &ConsentController::Accept);
}

void ConsentController::Accept() {
    m_ConsentService->SetAcceptConsent();
    canvasConsent->SetActive(false);
    // Emptied before the call, so a repeated Accept cannot run the same action twice.
    Invoke(std::exchange(m_Done, nullptr));
}

// A frame of 0.02 seconds turns the spinner by 3 degrees.
void ConsentController::Update() {
    if (loadingObj->IsActiveInHierarchy())
        loadingObj->SetLocalRotation(loadingObj->LocalRotation() *
                                     Euler({0, 0, -SPINNER_DEGREES_PER_SECOND * Time::RealDelta()}));
}

} // namespace Vorn
