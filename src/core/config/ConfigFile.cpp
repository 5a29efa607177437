#include "core/config/ConfigFile.h"

#include "engine/base/Json.h"
#include "engine/platform/Resources.h"

#include <fmt/core.h>

namespace Vorn {

void LoadConfig(std::string_view name, Value record) {
    const std::string path = fmt::format("config/{}.json", name);
    ReadConfigJson(Resources::Load(path), path, record);
}

} // namespace Vorn
