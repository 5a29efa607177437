#pragma once

#include "services/analytics/ISetUpSdkService.h"

namespace Vorn {

/// Starts the social service. The answer comes through the main-thread queue; after a failure it may be tried again.
class SetUpFacebookModule : public ISetUpSdkService {
public:
    void Init(ResultCallback callback) override;
    SdkState GetState() const override { return m_State; }
    bool IsReady() const override;

private:
    void TakeResult();

    SdkState m_State = SdkState::NotInit;
};

} // namespace Vorn
