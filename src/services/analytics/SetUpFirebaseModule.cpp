/*
 * Runs the dependency check once and turns its result into a lasting state. The first Init starts
 * the check, whose result goes to the stored callback; later calls get the settled state at once.
 */
#include "services/analytics/SetUpFirebaseModule.h"

#include "core/Vorn.h"
#include "engine/base/Log.h"
#include "sdk/IAnalyticsSdk.h"
#include "sdk/Suite.h"

namespace Vorn {

void SetUpFirebaseModule::Init(ResultCallback callback) {
    // Replaces any earlier callback, so a call made during the check receives the result in place
    // of the previous caller.
    m_CallBack = std::move(callback);
    if (m_State == SdkState::NotInit) {
        m_State = SdkState::Initializing;
        Sdk::Installed().Analytics().CheckDependencies([this](const auto& problem) { OnDependenciesChecked(problem); });
    } else if (m_State == SdkState::Initializing) {
        Log::Error("Call Init Firebase while initializing");
    } else {
        Log::Error("Call Init Firebase but {}", IsReady() ? "initialized" : "already fail initialized");
        Answer();
    }
}

void SetUpFirebaseModule::OnDependenciesChecked(const std::string& problem) {
    // An empty problem text means success.
    m_State = problem.empty() ? SdkState::Initialized : SdkState::FailInit;
    if (!IsReady())
        Log::Error("Could not resolve all Firebase dependencies: {}", problem);
    Answer();
}

void SetUpFirebaseModule::Answer() {
    if (IsReady())
        Log::Warning("Firebase App ID:{}", Sdk::Installed().Analytics().AppId());
    Reply(m_CallBack, IsReady());
}

} // namespace Vorn
