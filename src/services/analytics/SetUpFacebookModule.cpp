/*
 * Brings up the social SDK and tracks its state. Init either adopts an SDK that is already running
 * or starts it; both ways pass through TakeResult, which settles the state before the answer is
 * posted.
 */
#include "services/analytics/SetUpFacebookModule.h"

#include "core/Vorn.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/Global.h"
#include "engine/scene/MainThreadQueue.h"
#include "sdk/ISocialSdk.h"
#include "sdk/Suite.h"

namespace Vorn {

void SetUpFacebookModule::Init(ResultCallback callback) {
    // Such a call is only logged: its callback gets no answer.
    if (m_State == SdkState::Initialized || m_State == SdkState::Initializing) {
        Log::Error("Call Init Facebook {}",
                   m_State == SdkState::Initialized ? "but initialized" : "while initializing");
        return;
    }
    // Readiness is read when the answer is posted, not when the queue runs it.
    const auto answer = [this, callback] {
        Global<MainThreadQueue>().Post([callback, isReady = IsReady()] { Reply(callback, isReady); });
    };
    if (IsReady()) {
        TakeResult();
        answer();
        return;
    }
    m_State = SdkState::Initializing;
    // The callback holds this, so the module must outlive the start-up.
    Sdk::Installed().Social().Initialize([this, answer] {
        TakeResult();
        const Sdk::ISocialSdk& social = Sdk::Installed().Social();
        Log::Warning("Facebook SDK Version: {}", social.Version());
        Log::Warning("Facebook AppID: {}", IsBlank(social.AppId()) ? "null" : social.AppId());
        answer();
    });
}

bool SetUpFacebookModule::IsReady() const {
    return Sdk::Installed().Social().IsInitialized();
}

void SetUpFacebookModule::TakeResult() {
    // Failure returns to NotInit rather than FailInit, which lets Init pass its first check again.
    m_State = IsReady() ? SdkState::Initialized : SdkState::NotInit;
    if (!IsReady()) {
        Log::Error("Facebook init fail");
        return;
    }
    Sdk::Installed().Social().ActivateApp();
    Log::Info("Facebook init done");
}

} // namespace Vorn
