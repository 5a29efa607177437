#pragma once

#include "core/Vorn.h"
#include "engine/base/Record.h"

namespace Vorn {

/// Fills a record from assets/config/NAME.json. A missing file or any slip in it throws, with one line that names the
/// file and the field. Call it while the scene is being built, where an exception stops the start.
void LoadConfig(std::string_view name, Value record);

/// A configuration file and the record that it was read into.
struct ConfigAsset {
    std::string name;
    Value record;
    /// Keeps the record alive.
    std::shared_ptr<void> holder;
};

/// Makes the asset known to the editor's steps, for as long as the world runs.
void RegisterConfigAsset(const ConfigAsset& asset);
std::optional<ConfigAsset> FindConfigAsset(std::string_view name);

template <class T>
std::shared_ptr<T> LoadConfig(std::string_view name) {
    auto config = std::make_shared<T>();
    LoadConfig(name, *config);
    if constexpr (requires { config->fileName; })
        config->fileName = name;
    RegisterConfigAsset({std::string(name), *config, config});
    return config;
}

} // namespace Vorn
