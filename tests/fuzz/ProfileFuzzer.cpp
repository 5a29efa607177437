// A stored profile, as an older, newer or damaged version may have written it: read, written and read again.
#include "core/profile/PlayerSecret.h"
#include "engine/base/Json.h"
#include "engine/platform/host/Application.h"
#include "engine/platform/host/ScriptedPlatform.h"

using namespace Vorn;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Reading the times in a profile asks for the clock.
    static Engine::ScriptedPlatform platform;
    static Engine::Application world(nullptr);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<PlayerSecret> profile = Engine::FromJson<PlayerSecret>(text);
    if (!profile)
        return 0;
    const std::string written = Engine::ToJson(*profile);
    const std::optional<PlayerSecret> again = Engine::FromJson<PlayerSecret>(written);
    // What the game writes it must read back as it was.
    if (!again || Engine::ToJson(*again) != written)
        __builtin_trap();
    return 0;
}
