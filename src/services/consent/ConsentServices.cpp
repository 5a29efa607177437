/*
 * Settles whether the player has to be asked for consent. A stored preference answers straight
 * away. Otherwise the SDK's initialisation callback and a delay race each other, and both end in
 * one method that takes the callback out of its field, so the first to arrive decides.
 */
#include "services/consent/ConsentServices.h"

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/platform/Preferences.h"
#include "engine/tween/Tweens.h"
#include "sdk/IMediationSdk.h"
#include "sdk/Suite.h"

namespace Vorn {
namespace {

constexpr float TIMEOUT_SECONDS = 5;

} // namespace

bool IConsentService::IsHaveConsent() const {
    return Preferences::HasKey(IS_ACCEPT_CONSENT);
}

void IConsentService::SetAcceptConsent() {
    Preferences::SetInt(IS_ACCEPT_CONSENT, 1);
    Preferences::Save();
}

void ApplovinConsentModule::CheckConsent(ResultCallback callback) {
    m_OnConsentState = std::move(callback);
    if (IsHaveConsent())
        return Answer(true);
    const std::string& sdkKey = m_ApplovinConfig->TrimRunningPlatform().appID;
    if (sdkKey.empty()) {
        Log::Error("Applovin ID null, cannot init SDK for Consent");
        return Answer(false);
    }
    Sdk::Installed().Mediation().Initialize(sdkKey, [self = Ref(this)](const Sdk::MediationInfo& info) {
        if (self)
            self->OnMaxSdkInitCallback(info);
    });
    Tweens::Delay(*this, TIMEOUT_SECONDS, [this] { Answer(false); });
}

void ApplovinConsentModule::OnMaxSdkInitCallback(const Sdk::MediationInfo& info) {
    Answer(info.consentDialogState == Sdk::ConsentDialogState::DoesNotApply);
}

void ApplovinConsentModule::Answer(bool isKnown) {
    Tweens::KillOwnedBy(*this);
    // Without the test for a callback, an SDK reply that comes after the timeout would store
    // consent although false had already been answered.
    if (isKnown && m_OnConsentState)
        SetAcceptConsent();
    Reply(std::exchange(m_OnConsentState, nullptr), isKnown);
}

} // namespace Vorn
