#pragma once

#include "core/Vorn.h"
#include "engine/base/Object.h"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vorn {

/// What travels with a notification.
using NotifyData = std::vector<std::any>;

/// The callbacks registered per key, behind EventController::Notify. They may be added and removed during a call.
class Observers {
public:
    using Callback = std::function<void(const NotifyData&)>;

    /// `operation` tells an owner's callbacks apart. One that is there already is not added again, unless it is empty.
    void Add(std::string_view key, const Object& owner, std::string operation, bool takesData, Callback call);
    void Remove(std::string_view key, const Object& owner, std::string_view operation);
    void RemoveAll();
    void Notify(std::string_view key, const NotifyData& data);
    /// The callbacks held, those of owners that are gone included until their list is next changed.
    int Count() const;

private:
    struct Observer {
        const Object* owner;
        Lifetime lifetime;
        std::string operation;
        bool takesData;
        Callback call;
    };

    using List = std::vector<std::shared_ptr<Observer>>;

    /// A list is replaced, never changed, so a notification can walk the one that it began with.
    std::map<std::string, std::shared_ptr<const List>, std::less<>> m_Lists;
};

} // namespace Vorn
