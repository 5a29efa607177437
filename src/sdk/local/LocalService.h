#pragma once

#include "engine/base/Action.h"
#include "engine/base/Object.h"
#include "sdk/local/LocalSettings.h"

namespace Sdk::Local {

/// The base of a service that lives on this machine but, like a remote one, never answers within the call.
class LocalService : public Engine::Object {
public:
    explicit LocalService(const LocalSettings& settings) : m_Settings(settings) {}

protected:
    static constexpr char VERSION[] = "local";

    /// Runs the answer in the next frame, in the order of the calls.
    void Later(Engine::Action answer);

    const LocalSettings& m_Settings;
};

} // namespace Sdk::Local
