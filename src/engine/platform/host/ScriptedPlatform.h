#pragma once

#include "engine/platform/Files.h"
#include "engine/platform/host/Platform.h"

#include <memory>
#include <vector>

namespace Engine {

struct ScriptedSettings {
    Product product{};
    /// Empty: a temporary folder that goes with the platform.
    std::filesystem::path dataFolder{};
    int width = 540;
    int height = 960;
    uint64_t seed = 1;
    bool isEditor = false;
};

/// A platform without a window, for tests and tools: time passes only when told to, input is whatever is put in the
/// queue, and what would leave the application is written down instead.
class ScriptedPlatform : private TemporaryFolder, public Platform {
public:
    /// The wall clock in universal time. It starts on a Wednesday morning, far from any midnight.
    DateTime wallClock{2025, 3, 12, 10};
    TimeSpan zoneOffset;

    std::vector<HapticPattern> vibrations;
    std::vector<std::string> openedAddresses;
    std::vector<Mail> mails;

    explicit ScriptedPlatform(const ScriptedSettings& settings = {});

    /// Moves both clocks on.
    void Pass(double seconds);

    /// Forgets what the end of the process would: preferences not yet saved, pending input, run-time switches.
    void Relaunch();

    double Seconds() const override { return m_Seconds; }
    DateTime UtcNow() const override { return wallClock; }
    TimeSpan ZoneOffset(DateTime) const override { return zoneOffset; }
    /// Scripted frames take no real time, so they would outrun any server.
    int NetworkWaitMilliseconds() const override { return 10; }
    void Vibrate(HapticPattern pattern) override { vibrations.push_back(pattern); }
    void OpenAddress(const std::string& address) override { openedAddresses.push_back(address); }
    void ComposeMail(const Mail& mail) override { mails.push_back(mail); }

private:
    double m_Seconds = 0;
};

} // namespace Engine
