#pragma once

#include "core/Vorn.h"
#include "engine/base/Json.h"

namespace Vorn {

/// Turns records into JSON text and back.
class IJsonService {
public:
    virtual ~IJsonService() = default;

    virtual std::string Write(Value value) const = 0;
    /// False when the text is empty or unreadable; the target may then be partly filled.
    virtual bool Read(std::string_view text, Value target) const = 0;

    template <class T>
    std::string ToJson(const T& value) const {
        return Write(Value::ReadOnly(value));
    }

    /// A new T filled from the text; nothing when the text is empty or unreadable.
    template <class T>
    std::optional<T> FromJson(std::string_view text) const {
        std::optional<T> result(std::in_place);
        if (!Read(text, *result))
            result.reset();
        return result;
    }
};

} // namespace Vorn
