#pragma once

#include <functional>

namespace Engine {

/// A callback without arguments; it may be empty.
using Action = std::function<void()>;

/// Calls the action unless it is empty. It runs on a copy, so it may replace the field that it came from.
inline void Invoke(Action action) {
    if (action)
        action();
}

} // namespace Engine
