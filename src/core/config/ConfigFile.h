#pragma once

#include "core/Vorn.h"
#include "engine/base/Record.h"

namespace Vorn {

/// Fills a record from assets/config/NAME.json. A missing file or any slip in it throws, with one line that names the
/// file and the field. Call it while the scene is being built, where an exception stops the start.
void LoadConfig(std::string_view name, Value record);

template <class T>
std::shared_ptr<T> LoadConfig(std::string_view name) {
    auto config = std::make_shared<T>();
    LoadConfig(name, *config);
    return config;
}

} // namespace Vorn
