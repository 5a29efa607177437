#pragma once

#include "engine/base/Object.h"
#include "services/ResultCallback.h"
#include "services/ads/AdsConfig.h"

namespace Sdk {
struct MediationInfo;
}

namespace Vorn {

/// Knows whether the player has consented. Only the presence of one preference counts.
class IConsentService {
public:
    static constexpr char IS_ACCEPT_CONSENT[] = "IS_ACCEPT_CONSENT";

    virtual ~IConsentService() = default;

    /// Answers once: true when consent is known, false when the player has to be asked.
    virtual void CheckConsent(ResultCallback callback) = 0;
    virtual bool IsHaveConsent() const;
    /// Stores the consent and flushes it.
    virtual void SetAcceptConsent();
};

/// The editor's: it answers from the preference alone.
class ConsentMock : public IConsentService {
public:
    void CheckConsent(ResultCallback callback) override { Reply(callback, IsHaveConsent()); }
};

/// A device's: until consent is stored it asks the mediation service whether any is needed here. When that service
/// has not answered in five seconds, the player is asked.
class ApplovinConsentModule : public IConsentService, public Object {
public:
    explicit ApplovinConsentModule(AdsConfig& applovinConfig) { Init(applovinConfig); }

    /// The configuration must outlive this module.
    void Init(AdsConfig& applovinConfig) { m_ApplovinConfig = &applovinConfig; }
    void CheckConsent(ResultCallback callback) override;

private:
    void OnMaxSdkInitCallback(const Sdk::MediationInfo& info);
    void Answer(bool isKnown);

    AdsConfig* m_ApplovinConfig = nullptr;
    ResultCallback m_OnConsentState;
};

} // namespace Vorn
