#pragma once

namespace Engine {

namespace Detail {
int NewGlobalSlot();
void* GlobalAt(int slot, void* (*create)(), void (*destroy)(void*));
} // namespace Detail

/// The one `T` of the running world, made on first use and destroyed with the world, after the scene and before any
/// global that its constructor used. This is where every table that would otherwise be static lives, so that the game
/// can start twice in one process.
template <class T>
T& Global() {
    static const int slot = Detail::NewGlobalSlot();
    return *static_cast<T*>(Detail::GlobalAt(
        slot, []() -> void* { return new T(); }, [](void* global) { delete static_cast<T*>(global); }));
}

} // namespace Engine
