/*
 * Reads configuration records from JSON and keeps a registry of them by name in the running world.
 * Registering a name again replaces its entry.
 */
#include "core/config/ConfigFile.h"

#include "engine/base/Json.h"
#include "engine/platform/Resources.h"
#include "engine/scene/World.h"

#include <fmt/core.h>

namespace Vorn {
namespace {

struct ConfigAssets : std::map<std::string, ConfigAsset, std::less<>> {};

} // namespace

void RegisterConfigAsset(const ConfigAsset& asset) {
    // Without a world the registration is skipped, and lookups come back empty instead of failing.
    if (World::Exists())
        Global<ConfigAssets>().insert_or_assign(asset.name, asset);
}

std::optional<ConfigAsset> FindConfigAsset(std::string_view name) {
    if (!World::Exists() || !Global<ConfigAssets>().contains(name))
        return std::nullopt;
    // Returns a copy whose holder shares ownership, so the record outlives a later replacement in
    // the registry.
    return Global<ConfigAssets>().find(name)->second;
}

void LoadConfig(std::string_view name, Value record) {
    const std::string path = fmt::format("config/{}.json", name);
    ReadConfigJson(Resources::Load(path), path, record);
}

} // namespace Vorn
