#pragma once

#include "core/store/IJsonService.h"

namespace Vorn {

/// The JSON service. Its rules, which are those of engine/base/Json.h, fix the stored form of every record.
class JsonTextModule : public IJsonService {
public:
    std::string Write(Value value) const override;
    bool Read(std::string_view text, Value target) const override;

    /// Throws JsonError when the text is not JSON.
    static Json ToJObject(std::string_view text);
};

/// The engine's own JSON is the one that the game uses.
using EngineJsonModule = JsonTextModule;

} // namespace Vorn
