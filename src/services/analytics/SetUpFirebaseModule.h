#pragma once

#include "services/analytics/ISetUpSdkService.h"

#include <string>

namespace Vorn {

/// Starts the main analytics service, once: a failure stands for the rest of the run.
class SetUpFirebaseModule : public ISetUpSdkService {
public:
    void Init(ResultCallback callback) override;
    SdkState GetState() const override { return m_State; }
    bool IsReady() const override { return m_State == SdkState::Initialized; }

private:
    void OnDependenciesChecked(const std::string& problem);
    void Answer();

    SdkState m_State = SdkState::NotInit;
    ResultCallback m_CallBack;
};

} // namespace Vorn
