#pragma once

#include "services/ResultCallback.h"

namespace Vorn {

enum class SdkState { NotInit, Initializing, Initialized, FailInit };

/// The start-up of one outside service.
class ISetUpSdkService {
public:
    virtual ~ISetUpSdkService() = default;

    virtual void Init(ResultCallback callback) = 0;
    virtual SdkState GetState() const = 0;
    virtual bool IsReady() const = 0;
};

/// Stands in for a service that may not start yet.
class SetUpSdkMock : public ISetUpSdkService {
public:
    void Init(ResultCallback callback) override { Reply(callback, false); }
    SdkState GetState() const override { return SdkState::FailInit; }
    bool IsReady() const override { return false; }
};

} // namespace Vorn
