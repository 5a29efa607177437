#pragma once

#include "core/Vorn.h"
#include "engine/base/Action.h"
#include "engine/base/Log.h"
#include "engine/scene/Global.h"
#include "engine/scene/ObjectPool.h"

#include <map>

namespace Vorn {

/// Clones templates through one object pool each. Templates of one type are told apart by their names. A reused
/// instance comes back as it was returned, unless the clone operation says that it resets something.
class TemplateHelper {
public:
    TemplateHelper() = delete;

    /// Makes idle instances ahead of their use.
    template <class T>
    static void SetUpTemplate(const Template<T>& source, int initNumber = 0) {
        if (source)
            EntryOf(source).pool.Reserve(Node::Root(), initNumber);
        else
            Log::Info("Template is null");
    }

    template <class T>
    static T& Clone(const Template<T>& source, Node& parent = Node::Root()) {
        ObjectPool<T>& pool = EntryOf(source).pool;
        T& instance = pool.Spawn(parent);
        NodeOf(instance).template GetOrAdd<Pooled>().recycle = [&pool, &instance] { pool.Recycle(instance); };
        return instance;
    }

    /// Resets the position and the rotation to the template's.
    template <class T>
    static T& CloneTransform(const Template<T>& source) {
        return CloneAndReset(source, Node::Root(), CopyPose);
    }

    /// Resets the pose, the scale and the rectangle.
    template <class T>
    static T& CloneRectTransform(const Template<T>& source, Node& parent) {
        return CloneAndReset(source, parent, CopyRect);
    }

    /// Resets the picture of the sprite renderer.
    template <class T>
    static T& CloneRenderer(const Template<T>& source) {
        return CloneAndReset(source, Node::Root(), CopySprite);
    }

    /// Returns a clone to its pool, and destroys any other node.
    static void Destroy(Node& node);

private:
    struct Pooled : Component {
        Action recycle;
    };

    template <class T>
    struct Entry {
        explicit Entry(const Template<T>& source) : pool(source) {}

        ObjectPool<T> pool;
        /// An instance that is never switched on, to copy the template's own values from.
        Ref<Node> original;
    };

    template <class T>
    static Entry<T>& EntryOf(const Template<T>& source) {
        return Global<std::map<std::string, Entry<T>>>().try_emplace(source.Name(), source).first->second;
    }

    template <class T>
    static T& CloneAndReset(const Template<T>& source, Node& parent, void (*copy)(Node& from, Node& to)) {
        Ref<Node>& original = EntryOf(source).original;
        if (!original)
            original = NodeOf(source.InstantiateInactive(parent));
        T& instance = Clone(source, parent);
        copy(*original, NodeOf(instance));
        return instance;
    }

    static Node& NodeOf(Node& node) { return node; }
    static Node& NodeOf(Component& component) { return component.GetNode(); }
    static void CopyPose(Node& from, Node& to);
    static void CopyRect(Node& from, Node& to);
    static void CopySprite(Node& from, Node& to);
};

} // namespace Vorn
