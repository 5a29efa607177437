#pragma once

#include "engine/platform/DateTime.h"
#include "engine/platform/Device.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/host/FolderLock.h"
#include "engine/platform/host/InputQueue.h"
#include "engine/platform/host/PreferenceFile.h"
#include "engine/platform/host/Product.h"

namespace Engine {

/// The game's area of the drawing surface, in pixels.
struct Display {
    int width = 540;
    int height = 960;
    /// From the surface's bottom-left corner; not zero when there are bars around the game.
    int left = 0;
    int bottom = 0;
    float topInset = 0;
    float bottomInset = 0;
    float dpi = 160;
};

struct DeviceInfo {
    bool isEditor = false;
    bool isMobile = false;
    bool isInternetReachable = true;
    DevicePlatform platform = DevicePlatform::Android;
    std::string model = "Scripted";
    std::string operatingSystem = "None";
    std::string language = "English";
};

/// Everything that reaches the game from outside: time, chance, input, storage and the display. At most one exists at
/// a time, and it outlives the world. Game code never sees it, only the facades one folder up.
class Platform {
public:
    const std::filesystem::path dataFolder;

private:
    /// Comes before the preferences, which must not be touched while another copy holds them.
    FolderLock m_Lock;

public:
    Product product;
    DeviceInfo device;
    Display display;
    InputQueue input;
    PreferenceFile preferences;
    uint64_t randomState = 0;
    int targetFrameRate = 0;
    bool quitRequested = false;
    bool isPaused = false;
    bool hasFocus = true;
    struct {
        bool enabled = true;
        bool hasFocus = true;
    } haptics;
    /// Stand-ins for asset files, by path; an empty value makes the file missing.
    std::map<std::string, std::optional<std::string>, std::less<>> assetOverrides;

    /// Throws std::logic_error when there is none.
    static Platform& Current();
    static bool Exists();

    virtual ~Platform();

    /// Seconds on a clock that never jumps.
    virtual double Seconds() const = 0;
    virtual DateTime UtcNow() const = 0;
    /// Local time minus universal time at that moment.
    virtual TimeSpan ZoneOffset(DateTime universal) const = 0;
    /// How long a web request may hold up a frame.
    virtual int NetworkWaitMilliseconds() const { return 0; }

    virtual bool HasSpeakers() const { return false; }
    virtual void PrepareVibration() {}
    virtual void Vibrate(HapticPattern pattern) = 0;
    virtual void StopVibration() {}
    virtual void OpenAddress(const std::string& address) = 0;
    virtual void ComposeMail(const Mail& mail) = 0;

protected:
    /// Makes the data folder and claims it; throws std::runtime_error, in one line, when the folder cannot be used or
    /// another copy is using it.
    Platform(Product identity, std::filesystem::path folder);
};

} // namespace Engine
