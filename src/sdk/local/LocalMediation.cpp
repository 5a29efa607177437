/*
 * Plays the part of an ad network by moving ads through a few states. `Load` puts a unit into
 * `m_Ready`, `Show` takes it out and makes its format the one showing, and `CloseAd` ends that and
 * settles the reward. The banner goes its own way through `ChangeBanner`. The listener hears
 * results through `Report` and `PayFor`, while the two signals tell the scene to look at the state
 * again.
 */
#include "sdk/local/LocalMediation.h"

#include "engine/base/Log.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "sdk/local/MediationDebugger.h"

#include <algorithm>

namespace Sdk::Local {

using namespace Engine;

namespace {

const char* FormatName(AdFormat format) {
    return format == AdFormat::Banner ? "BANNER" : format == AdFormat::Interstitial ? "INTER" : "REWARDED";
}

ConsentDialogState DialogState(ConsentRule rule) {
    switch (rule) {
    case ConsentRule::DoesNotApply: return ConsentDialogState::DoesNotApply;
    case ConsentRule::Applies: return ConsentDialogState::Applies;
    default: return ConsentDialogState::Undetermined;
    }
}

} // namespace

void LocalMediation::Initialize(const std::string&, std::function<void(const MediationInfo&)> onInitialized) {
    Later([this, onInitialized] {
        if (m_Settings.isMediationDown)
            return;
        // Set before the callback, so that code run from it already finds the service initialised.
        m_IsInitialized = true;
        onInitialized({DialogState(m_Settings.consent), "ZZ"});
    });
}

void LocalMediation::SetLocalExtraParameter(const std::string& adUnitId, const std::string& key,
                                            const std::string& value) {
    m_Extras[adUnitId][key] = value;
}

void LocalMediation::ShowMediationDebugger() {
    // The page gets a function instead of a finished table and calls it each time it draws, so the
    // rows follow the state. The function refers to this service, which must therefore outlive the
    // page.
    Node::Root().AddChild("MediationDebugger").Add<MediationDebugger>([this] {
        const auto yesNo = [](bool value) { return value ? "Yes" : "No"; };
        const auto state = [&](AdFormat format) {
            return m_Showing == format ? "Showing" : m_Ready.contains(format) ? "Ready" : "Not loaded";
        };
        return MediationDebugger::Rows{{"Network", "House ads"},
                                       {"Supply", std::string(EnumName(m_Settings.adSupply))},
                                       {"Revenue per ad", fmt::format("${}", m_Settings.adRevenue)},
                                       {"User consent", yesNo(m_HasConsent)},
                                       {"Verbose log", yesNo(m_IsVerbose)},
                                       {"Banner", m_Banner.IsVisible() ? "Showing"
                                                  : m_Banner.isLoaded  ? "Hidden"
                                                                       : "Not loaded"},
                                       {"Interstitial", state(AdFormat::Interstitial)},
                                       {"Rewarded", state(AdFormat::Rewarded)}};
    });
}

void LocalMediation::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    m_Banner.adUnitId = adUnitId;
    m_Banner.position = position;
    // A fill only marks the banner as loaded. It appears once `SetBannerVisible` has asked for it
    // as well, and the two may come in either order.
    Later([this] { FinishLoad(AdFormat::Banner, [this] { ChangeBanner(&Banner::isLoaded, true); }); });
}

void LocalMediation::SetBannerBackground(const std::string&, unsigned rgba) {
    m_Banner.background = rgba;
}

void LocalMediation::SetBannerVisible(const std::string&, bool isVisible) {
    ChangeBanner(&Banner::isWanted, isVisible);
}

void LocalMediation::ChangeBanner(bool Banner::*flag, bool value) {
    // Taken before the flag changes, because only the step from hidden to visible pays. Loading a
    // wanted banner pays once, asking again for a visible one pays nothing, and hiding it and
    // showing it again pays anew.
    const bool wasVisible = m_Banner.IsVisible();
    m_Banner.*flag = value;
    onBannerChanged();
    if (m_Banner.IsVisible() && !wasVisible)
        Later([this] { PayFor(AdFormat::Banner, m_Banner.adUnitId); });
}

float LocalMediation::AdaptiveBannerHeight() const {
    // Converts pixels to density-independent units, of which there are 160 to the inch. A screen
    // 2560 pixels high at 320 dpi gives 2560 / 16 * 160 / 320 = 80.
    return Screen::Size().y * BANNER_SHARE * 160 / Screen::Dpi();
}

void LocalMediation::Load(AdFormat format, const std::string& adUnitId) {
    Later([this, format, adUnitId] { FinishLoad(format, [&] { m_Ready[format] = adUnitId; }); });
}

// `DisplayFails` still counts as a fill here and takes effect only in `Show`. The state changes
// before the report, so a listener that asks `IsReady` on hearing `Loaded` finds the ad. A failed
// load leaves an ad loaded earlier in place.
void LocalMediation::FinishLoad(AdFormat format, const Action& onFilled) {
    if (m_Settings.adSupply == AdSupply::NoFill || m_Settings.adSupply == AdSupply::NetworkError)
        return Report(format, AdEvent::LoadFailed, std::string(EnumName(m_Settings.adSupply)));
    onFilled();
    Report(format, AdEvent::Loaded);
}

bool LocalMediation::IsReady(AdFormat format, const std::string& adUnitId) const {
    // Each format holds one ad, so loading a second unit replaces the first, which is then no
    // longer ready.
    return m_Ready.contains(format) && m_Ready.at(format) == adUnitId && m_Showing != format;
}

void LocalMediation::Show(AdFormat format, const std::string& adUnitId) {
    // This must precede the erase below, which removes the entry that `IsReady` looks for. An open
    // ad of either full-screen format blocks the other.
    const bool canShow = IsReady(format, adUnitId) && !m_Showing && m_Settings.adSupply != AdSupply::DisplayFails;
    // The loaded ad is used up whether or not it can be shown, so the next attempt needs another
    // `Load`.
    m_Ready.erase(format);
    if (!canShow)
        return Later([this, format] { Report(format, AdEvent::DisplayFailed, "AdDisplayFailed"); });
    // The format and the start time are set before the signal, since its hearers read `Showing`
    // and `RewardProgress`.
    m_Showing = format;
    m_ShownAt = Time::RealNow();
    onShowingChanged();
    Later([this, format, adUnitId] { PayFor(format, adUnitId); });
}

float LocalMediation::RewardProgress() const {
    // Measured in real time, because the card stops game time while it is open. After 1.5 of 3
    // seconds the result is 0.5. Comparing first also makes a reward time of 0 give 1 without
    // dividing by it.
    const auto seconds = static_cast<float>(Time::RealNow() - m_ShownAt);
    return seconds >= RewardSeconds() ? 1 : seconds / RewardSeconds();
}

void LocalMediation::CloseAd() {
    if (!m_Showing)
        return;
    // Cleared before anyone is told, so hearers see the ad as closed and a repeated call returns
    // above. `m_ShownAt` is left alone, as the reward check below still needs it.
    const AdFormat format = *std::exchange(m_Showing, std::nullopt);
    onShowingChanged();
    // The reward is reported ahead of `Hidden`. A rewarded ad closed early reports `Hidden` alone.
    if (format == AdFormat::Rewarded && RewardProgress() >= 1)
        Report(format, AdEvent::RewardReceived);
    Report(format, AdEvent::Hidden);
}

void LocalMediation::Report(AdFormat format, AdEvent event, const std::string& error) {
    if (m_IsVerbose)
        Log::Warning("House ads: {} event {} {}", FormatName(format), static_cast<int>(event), error);
    if (m_Listener)
        m_Listener->OnAdEvent(format, event, error);
}

void LocalMediation::PayFor(AdFormat format, const std::string& adUnitId) {
    if (m_Listener)
        m_Listener->OnAdRevenuePaid({m_Settings.adRevenue, "house", adUnitId, "", FormatName(format)});
}

} // namespace Sdk::Local
