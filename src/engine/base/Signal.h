#pragma once

#include "engine/base/Object.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

/// A list of listeners, each of which lives as long as its owner. Listeners may be added and removed from inside a
/// call; one added during a call first hears the next.
template <class... Args>
class Signal {
public:
    void Add(const Object& owner, std::function<void(Args...)> call) {
        if (m_Depth == 0)
            std::erase_if(m_Listeners, [](const auto& listener) { return !listener->lifetime.IsAlive(); });
        m_Listeners.push_back(std::make_unique<Listener>(Listener{&owner, Lifetime(&owner), std::move(call)}));
    }

    /// `signal.Add(*this, &Screen::PlayBtnFunction)`
    template <class Owner, class Base>
    void Add(Owner& owner, void (Base::*method)(Args...)) {
        Add(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
    }

    void Remove(const Object& owner) {
        for (auto& listener : m_Listeners)
            if (listener->owner == &owner)
                listener->lifetime = {};
    }

    void Clear() {
        for (auto& listener : m_Listeners)
            listener->lifetime = {};
    }

    bool HasListeners() const {
        for (const auto& listener : m_Listeners)
            if (listener->lifetime.IsAlive())
                return true;
        return false;
    }

    void operator()(Args... args) {
        struct Nesting {
            int& depth;
            ~Nesting() { --depth; }
        } nesting{++m_Depth};
        for (size_t i = 0, count = m_Listeners.size(); i < count; ++i)
            if (m_Listeners[i]->lifetime.IsAlive())
                m_Listeners[i]->call(args...);
    }

private:
    struct Listener {
        const Object* owner;
        Lifetime lifetime;
        std::function<void(Args...)> call;
    };

    std::vector<std::unique_ptr<Listener>> m_Listeners;
    int m_Depth = 0;
};

} // namespace Engine
