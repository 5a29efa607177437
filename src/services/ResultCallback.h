#pragma once

#include "core/Vorn.h"

#include <functional>

namespace Vorn {

/// Told whether a request worked. May be empty.
using ResultCallback = std::function<void(bool isSuccess)>;

inline void Reply(const ResultCallback& callback, bool result) {
    if (callback)
        callback(result);
}

} // namespace Vorn
