/*
 * Reads the id kept in the data folder, or makes one up and tries to store it there for the next
 * call to find.
 */
#include "sdk/local/LocalAdvertisingId.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Random.h"

#include <stdexcept>
#include <system_error>

namespace Sdk::Local {

using namespace Engine;

std::string LocalAdvertisingId::ReadId() {
    if (m_Settings.isAdvertisingIdDown)
        throw std::runtime_error("The advertising id is unavailable");
    const std::filesystem::path file = Device::DataFolder() / FILE_NAME;
    // Text that is missing or blank leads to a new id below. Trimming takes off the newline that
    // is written after the id.
    if (const auto stored = Files::Read(file, MAX_BYTES); stored && !IsBlank(*stored))
        return std::string(Trim(*stored));

    // The fixed 4 and 8 are the version and variant digits of a random UUID, so only the x places
    // are filled.
    std::string id = "xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx";
    for (char& digit : id)
        if (digit == 'x')
            digit = "0123456789abcdef"[Random::Range(0, 16)];
    try {
        Files::Write(file, id + "\n");
    } catch (const std::system_error& error) {
        Log::Error("Cannot keep the advertising id: {}", error.what());
    }
    return id;
}

} // namespace Sdk::Local
