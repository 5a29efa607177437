/*
 * Answers questions about the application and its device from the fields of the current Platform,
 * and passes requests back to it. Quitting and the frame rate are only recorded there, whereas
 * addresses and mail are handed over at once.
 */
#include "engine/platform/Device.h"

#include "engine/base/Log.h"
#include "engine/platform/host/Platform.h"

#include <csignal>
#include <cstdlib>

namespace Engine {

bool Device::IsEditor() {
    return Platform::Current().device.isEditor;
}

DevicePlatform Device::GetPlatform() {
    return Platform::Current().device.platform;
}

bool Device::IsMobile() {
    return Platform::Current().device.isMobile;
}

// Refers to the string held by the Platform, unlike Model, OperatingSystem and Language, which
// return copies.
const std::string& Device::ProductName() {
    return Platform::Current().product.name;
}

const std::string& Device::Identifier() {
    return Platform::Current().product.identifier;
}

const std::string& Device::Version() {
    return Platform::Current().product.version;
}

std::string Device::Model() {
    return Platform::Current().device.model;
}

std::string Device::OperatingSystem() {
    return Platform::Current().device.operatingSystem;
}

std::string Device::Language() {
    return Platform::Current().device.language;
}

bool Device::IsInternetReachable() {
    return Platform::Current().device.isInternetReachable;
}

const std::filesystem::path& Device::DataFolder() {
    return Platform::Current().dataFolder;
}

void Device::Quit() {
    // Only sets a flag, so control returns and the caller's remaining code still runs.
    Platform::Current().quitRequested = true;
}

void Device::SetTargetFrameRate(int framesPerSecond) {
    Platform::Current().targetFrameRate = framesPerSecond;
}

int Device::TargetFrameRate() {
    return Platform::Current().targetFrameRate;
}

void Device::OpenAddress(std::string_view address) {
    // The system's opener would as gladly run a local file.
    if (address.starts_with("https://") || address.starts_with("http://"))
        Platform::Current().OpenAddress(std::string(address));
    else
        Log::Error("Not a web address: {}", address);
}

void Device::ComposeMail(const Mail& mail) {
    Platform::Current().ComposeMail(mail);
}

void Device::ForceCrash(CrashKind kind) {
    // std::raise returns if the signal is handled or ignored; the abort below then still ends the
    // process, as [[noreturn]] requires.
    if (kind != CrashKind::Abort)
        std::raise(kind == CrashKind::AccessViolation ? SIGSEGV : SIGILL);
    std::abort();
}

} // namespace Engine
