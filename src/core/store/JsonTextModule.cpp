/*
 * Leaves all JSON work to the engine's functions.
 */
#include "core/store/JsonTextModule.h"

#include <nlohmann/json.hpp>

namespace Vorn {

std::string JsonTextModule::Write(Value value) const {
    // Without the qualifier the name would find the inherited ToJson template instead.
    return Engine::ToJson(value);
}

bool JsonTextModule::Read(std::string_view text, Value target) const {
    return TryReadJson(text, target);
}

Json JsonTextModule::ToJObject(std::string_view text) {
    return ParseJson(text);
}

} // namespace Vorn
