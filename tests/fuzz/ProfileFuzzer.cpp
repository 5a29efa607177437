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
    std::optional<PlayerSecret> profile = Engine::FromJson<PlayerSecret>(text);
    if (!profile)
        return 0;
    // The game reads every stored value into its range, and a value in range stays as it is.
    profile->KeepInRange();
    const PlayerSecret& read = *profile;
    const auto within = [](int value, int low, int high) { return low <= value && value <= high; };
    if (!within(read.level, 1, PlayerSecret::MAX_LEVEL) || !within(read.levelUnpuzzle, 1, PlayerSecret::MAX_LEVEL) ||
        !within(read.levelRescue, 1, PlayerSecret::MAX_LEVEL) || !within(read.gold, 0, PlayerSecret::MAX_AMOUNT) ||
        !within(read.ticket, 0, PlayerSecret::MAX_AMOUNT) || !within(read.gem, 0, PlayerSecret::MAX_AMOUNT) ||
        !within(static_cast<int>(read.currentGameMode), 0, static_cast<int>(GameMode::Rescue)) ||
        !within(read.livesToPlay, 0, 5) || read.lastDailyChallengeTheme.size() > 3)
        __builtin_trap();
    const std::string written = Engine::ToJson(*profile);
    PlayerSecret settled = *profile;
    settled.KeepInRange();
    if (Engine::ToJson(settled) != written)
        __builtin_trap();
    const std::optional<PlayerSecret> again = Engine::FromJson<PlayerSecret>(written);
    // What the game writes it must read back as it was.
    if (!again || Engine::ToJson(*again) != written)
        __builtin_trap();
    return 0;
}
