#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Global.h"

#include <vector>

namespace Engine {

/// A component that is in the world's list of every `T` for as long as it runs. Joining and leaving take constant
/// time; the list keeps no order.
template <class T>
class Listed : public Component {
public:
    static const std::vector<T*>& Running() { return Global<List>(); }

protected:
    void OnEnable() override {
        List& list = Global<List>();
        m_Place = list.size();
        list.push_back(static_cast<T*>(this));
    }

    void OnDisable() override {
        List& list = Global<List>();
        list[m_Place] = list.back();
        static_cast<Listed*>(list[m_Place])->m_Place = m_Place;
        list.pop_back();
    }

private:
    struct List : std::vector<T*> {};

    size_t m_Place = 0;
};

} // namespace Engine
