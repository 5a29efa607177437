#pragma once

#include "engine/base/Signal.h"
#include "sdk/IConsentSdk.h"
#include "sdk/local/LocalService.h"

namespace Sdk::Local {

/// Asks for consent where the settings say that it applies, and on test devices. The answer is kept as a preference.
class LocalConsent : public IConsentSdk, public LocalService {
public:
    /// Heard by the form in the scene, which calls `AcceptForm`.
    Engine::Signal<> onFormShown;

    using LocalService::LocalService;

    void UpdateConsentInfo(const ConsentRequest& request, Answer onUpdated) override;
    ConsentStatus Status() const override { return m_Status; }
    bool IsFormAvailable() const override { return m_Status >= ConsentStatus::Required; }
    void LoadForm(Answer onLoaded) override;
    void ShowForm(Answer onDismissed) override;

    void AcceptForm();

private:
    std::string Error() const { return m_Settings.isConsentDown ? "The consent service is unavailable" : ""; }

    ConsentStatus m_Status = ConsentStatus::Unknown;
    Answer m_OnDismissed;
};

} // namespace Sdk::Local
