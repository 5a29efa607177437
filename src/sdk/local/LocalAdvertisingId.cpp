#include "sdk/local/LocalAdvertisingId.h"

#include "engine/base/Strings.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Random.h"

#include <stdexcept>

namespace Sdk::Local {

using namespace Engine;

std::string LocalAdvertisingId::ReadId() {
    if (m_Settings.isAdvertisingIdDown)
        throw std::runtime_error("The advertising id is unavailable");
    const std::filesystem::path file = Device::DataFolder() / FILE_NAME;
    if (const auto stored = Files::Read(file); stored && !IsBlank(*stored))
        return std::string(Trim(*stored));

    std::string id = "xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx";
    for (char& digit : id)
        if (digit == 'x')
            digit = "0123456789abcdef"[Random::Range(0, 16)];
    Files::Write(file, id + "\n");
    return id;
}

} // namespace Sdk::Local
