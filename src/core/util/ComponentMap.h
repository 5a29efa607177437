#pragma once

#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

namespace Vorn {

/// Keeps objects for reuse. They come back as they were freed.
template <class TComponent>
class ComponentPool {
public:
    std::unique_ptr<TComponent> Get() {
        if (m_Pool.empty())
            return std::make_unique<TComponent>();
        auto component = std::move(m_Pool.back());
        m_Pool.pop_back();
        return component;
    }

    void Free(std::unique_ptr<TComponent> component) { m_Pool.push_back(std::move(component)); }

private:
    std::vector<std::unique_ptr<TComponent>> m_Pool;
};

class IComponentMap {
public:
    virtual ~IComponentMap() = default;
    virtual bool IsContain(int id) const = 0;
    virtual void Remove(int id) = 0;
    virtual void RemoveAll() = 0;
};

/// Owns one component per id, and recycles those that are removed.
template <class TComponent>
class ComponentMap : public IComponentMap {
public:
    /// Throws std::invalid_argument when the id is taken.
    TComponent& Add(int id, std::unique_ptr<TComponent> component) {
        if (!m_Map.try_emplace(id, std::move(component)).second)
            throw std::invalid_argument("ComponentMap: duplicate id");
        m_IsListChanged = true;
        return Get(id);
    }

    TComponent& AddNew(int id) { return Add(id, m_Pool.Get()); }
    /// Throws std::out_of_range when the id is missing.
    TComponent& Get(int id) { return *m_Map.at(id); }
    bool IsContain(int id) const override { return m_Map.contains(id); }

    void Remove(int id) override {
        if (auto entry = m_Map.extract(id)) {
            m_Pool.Free(std::move(entry.mapped()));
            m_IsListChanged = true;
        }
    }

    void RemoveAll() override {
        while (!m_Map.empty())
            Remove(m_Map.begin()->first);
    }

    /// Rebuilt only when read after a change, so it is safe to walk while adding and removing.
    const std::vector<int>& GetListObjID() {
        if (m_IsListChanged) {
            m_IsListChanged = false;
            m_ListObjID.clear();
            for (const auto& entry : m_Map)
                m_ListObjID.push_back(entry.first);
        }
        return m_ListObjID;
    }

    std::span<const int> GetArrayObjID() { return GetListObjID(); }

private:
    std::map<int, std::unique_ptr<TComponent>> m_Map;
    std::vector<int> m_ListObjID;
    bool m_IsListChanged = true;
    ComponentPool<TComponent> m_Pool;
};

} // namespace Vorn
