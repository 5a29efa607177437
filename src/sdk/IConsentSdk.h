#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Sdk {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

struct ConsentRequest {
    bool isUnderAgeOfConsent = false;
    /// Makes the test devices behave as if they were in the European Economic Area.
    bool isDebugGeographyEea = false;
    std::vector<std::string> testDeviceHashedIds;
};

/// The consent-management service and its form.
class IConsentSdk {
public:
    /// Called later with what went wrong: the empty text when nothing did.
    using Answer = std::function<void(const std::string& error)>;

    virtual ~IConsentSdk() = default;

    virtual void UpdateConsentInfo(const ConsentRequest& request, Answer onUpdated) = 0;
    virtual ConsentStatus Status() const = 0;
    virtual bool IsFormAvailable() const = 0;
    virtual void LoadForm(Answer onLoaded) = 0;
    virtual void ShowForm(Answer onDismissed) = 0;
};

} // namespace Sdk
