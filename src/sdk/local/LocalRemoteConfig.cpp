/*
 * Answers a fetch by reading a JSON file afresh and flattening its members into strings. An absent
 * file is a success without values, while unreadable or malformed content is an error; both the
 * outage setting and the file are looked at when the answer runs.
 */
#include "sdk/local/LocalRemoteConfig.h"

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"

#include <nlohmann/json.hpp>

namespace Sdk::Local {

using namespace Engine;

namespace {

FetchResult Failure() {
    return {FetchStatus::Error, {}, {}};
}

FetchResult ReadValues() {
    const std::filesystem::path path = Device::DataFolder() / LocalRemoteConfig::FILE_NAME;
    std::error_code error;
    // The link itself is examined, not its target, so a dangling link counts as present and goes
    // on to the read instead of passing for an absent file.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, error)))
        return {FetchStatus::Success, Clock::Now().ToString(), {}};
    const std::optional<std::string> text = Files::Read(path, LocalRemoteConfig::MAX_BYTES);
    if (!text)
        return Failure();
    try {
        const Json values = ParseJson(*text);
        // Thrown so that well-formed JSON of another kind, such as an array, is logged and failed
        // by the handler below.
        if (!values.is_object())
            throw JsonError("expected an object");
        FetchResult result{FetchStatus::Success, Clock::Now().ToString(), {}};
        // Strings are stored without their quotes and other values as JSON text: "on" becomes on,
        // 5 becomes 5, and [1,2] stays [1,2].
        for (const auto& [key, value] : values.items())
            result.values[key] = value.is_string() ? value.get<std::string>() : value.dump();
        return result;
    } catch (const JsonError& error) {
        Log::Error("{}: {}", LocalRemoteConfig::FILE_NAME, error.what());
        return Failure();
    }
}

} // namespace

void LocalRemoteConfig::Fetch(std::function<void(const FetchResult&)> onFetched) {
    Later([this, onFetched] { onFetched(m_Settings.isRemoteConfigDown ? Failure() : ReadValues()); });
}

} // namespace Sdk::Local
