#pragma once

#include "engine/base/NamedEnum.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

enum class DevicePlatform { Android, IOS };

NAMED_ENUM(CrashKind, AccessViolation, FatalError, Abort);

struct Mail {
    std::string recipient{};
    std::string subject{};
    std::string body{};
    std::filesystem::path attachment{};
    std::string chooserTitle{};
};

/// What the application is, what it runs on, and the things it can ask of the system around it.
namespace Device {

/// A launch setting: developer shortcuts are on and outside services are replaced by their editor modules.
bool IsEditor();
/// The kind of phone whose configuration and services apply.
DevicePlatform GetPlatform();
/// False wherever there is a keyboard.
bool IsMobile();

const std::string& ProductName();
const std::string& Identifier();
const std::string& Version();

std::string Model();
std::string OperatingSystem();
/// In English: "English", "French".
std::string Language();
bool IsInternetReachable();

/// Exists, is writable and outlives the run.
const std::filesystem::path& DataFolder();

/// The application quits, with its quit callbacks, once this frame is over.
void Quit();
/// 0 leaves the pace to the display.
void SetTargetFrameRate(int framesPerSecond);
int TargetFrameRate();

/// Opens an http or https address in the browser; any other is logged and refused.
void OpenAddress(std::string_view address);
void ComposeMail(const Mail& mail);

[[noreturn]] void ForceCrash(CrashKind kind);

} // namespace Device
} // namespace Engine
