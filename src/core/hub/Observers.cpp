/*
 * Stores callbacks per key in lists that are copied on every addition, so that Notify can walk one
 * unchanged list while callbacks add or remove others. One added during a notification is first
 * called by the next one.
 */
#include "core/hub/Observers.h"

namespace Vorn {

void Observers::Add(std::string_view key, const Object& owner, std::string operation, bool takesData, Callback call) {
    std::shared_ptr<const List>& current = m_Lists[std::string(key)];
    List list = current ? *current : List();
    // Entries of dead owners go before the search for duplicates. Otherwise a new object at a
    // reused address could be taken for the old owner and not be added.
    std::erase_if(list, [](const auto& observer) { return !observer->lifetime.IsAlive(); });
    for (const auto& observer : list)
        if (observer->owner == &owner && !operation.empty() && observer->operation == operation)
            return;
    list.push_back(std::make_shared<Observer>(
        Observer{&owner, Lifetime(&owner), std::move(operation), takesData, std::move(call)}));
    current = std::make_shared<const List>(std::move(list));
}

void Observers::Remove(std::string_view key, const Object& owner, std::string_view operation) {
    const auto found = m_Lists.find(key);
    if (found == m_Lists.end())
        return;
    // Lists share their entries, so ending the lifetime here also silences the callback in a
    // notification that is already running. The entry itself stays until the next Add for this
    // key.
    for (const auto& observer : *found->second)
        if (observer->owner == &owner && observer->operation == operation)
            observer->lifetime = {};
}

// Lifetimes are left alone, so a running notification still finishes its own list.
void Observers::RemoveAll() {
    m_Lists.clear();
}

int Observers::Count() const {
    int count = 0;
    for (const auto& [key, list] : m_Lists)
        count += static_cast<int>(list->size());
    return count;
}

void Observers::Notify(std::string_view key, const NotifyData& data) {
    const auto found = m_Lists.find(key);
    if (found == m_Lists.end())
        return;
    const std::shared_ptr<const List> list = found->second;
    for (const bool takesData : {true, false})
        for (const auto& observer : *list)
            if (observer->takesData == takesData && observer->lifetime.IsAlive())
                observer->call(data);
}

} // namespace Vorn
