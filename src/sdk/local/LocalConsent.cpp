/*
 * Works out from the settings and a stored preference whether consent is needed, and carries the
 * form's answer back. `ShowForm` keeps the callback and signals the scene; `AcceptForm` stores the
 * consent and runs that callback.
 */
#include "sdk/local/LocalConsent.h"

#include "engine/platform/Preferences.h"

namespace Sdk::Local {
namespace {

constexpr char OBTAINED_KEY[] = "LocalConsent.Obtained";

} // namespace

void LocalConsent::UpdateConsentInfo(const ConsentRequest& request, Answer onUpdated) {
    Later([this, isTestDevice = request.isDebugGeographyEea, onUpdated] {
        // An outage outranks the rest. `Undetermined` then counts as not required, just as
        // `DoesNotApply` does, except on a test device.
        if (m_Settings.isConsentDown)
            m_Status = ConsentStatus::Unknown;
        else if (m_Settings.consent != ConsentRule::Applies && !isTestDevice)
            m_Status = ConsentStatus::NotRequired;
        else
            m_Status = Engine::Preferences::HasKey(OBTAINED_KEY) ? ConsentStatus::Obtained : ConsentStatus::Required;
        onUpdated(Error());
    });
}

void LocalConsent::LoadForm(Answer onLoaded) {
    Later([this, onLoaded] { onLoaded(Error()); });
}

void LocalConsent::ShowForm(Answer onDismissed) {
    m_OnDismissed = std::move(onDismissed);
    onFormShown();
}

void LocalConsent::AcceptForm() {
    m_Status = ConsentStatus::Obtained;
    Engine::Preferences::SetInt(OBTAINED_KEY, 1);
    // The member is emptied before the call, so the callback may show the form again, and a
    // repeated accept runs nothing twice.
    if (const Answer onDismissed = std::exchange(m_OnDismissed, nullptr))
        onDismissed({});
}

} // namespace Sdk::Local
