/*
 * Generic queries over containers, built on the standard algorithms. Max, Min and Sum are folds
 * through Aggregate, and Find rests on FindIndex. Select, Where and ToDictionary come in two
 * forms: one fills a container of the caller, the other makes a new one and hands it to the first.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <vector>

/// List queries. Those that produce a container clear and fill the one they are given, so that a caller who keeps it
/// allocates nothing on later calls. First, Last, Max and Min throw std::out_of_range for an empty list.
namespace Vorn::ListOps::ListHelper {

// Gives a reference into the list, which lasts only as long as the element stays in place.
template <class List>
const auto& First(const List& items) {
    return items.at(0);
}

template <class List>
const auto& Last(const List& items) {
    // For an empty list the unsigned subtraction wraps to the largest index, which at() rejects by
    // throwing.
    return items.at(items.size() - 1);
}

template <class List, class T>
bool Contains(const List& items, const T& value) {
    return std::find(std::begin(items), std::end(items), value) != std::end(items);
}

// Folds from left to right. The type of the seed is the type of the running value, so each result
// of the accumulator is converted to it.
template <class List, class T, class Accumulator>
T Aggregate(const List& items, T seed, Accumulator accumulator) {
    return std::accumulate(items.begin(), items.end(), std::move(seed), accumulator);
}

// True for an empty list, as no item fails.
template <class List, class Predicate>
bool All(const List& items, Predicate predicate) {
    return std::ranges::all_of(items, predicate);
}

// False for an empty list, as no item matches.
template <class List, class Predicate>
bool Any(const List& items, Predicate predicate) {
    return std::ranges::any_of(items, predicate);
}

/// -1 when nothing matches.
template <class List, class Predicate>
int FindIndex(const List& items, Predicate predicate) {
    // Stops at the first match, so later matches are not looked at.
    const auto found = std::ranges::find_if(items, predicate);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

template <class List, class Predicate>
std::optional<typename List::value_type> Find(const List& items, Predicate predicate) {
    const int index = FindIndex(items, predicate);
    // The optional holds a copy of the item, so it outlives changes to the list.
    return index < 0 ? std::nullopt : std::optional(items[index]);
}

// Takes the list as non-const, so an action with a reference parameter can change the items in
// place.
template <class List, class Action>
void Foreach(List& items, Action action) {
    std::ranges::for_each(items, action);
}

// Gives the largest key, not the item that has it. The key of the first item is the seed, so
// negative keys need no special start value; that item's key is computed twice.
template <class List, class Key>
auto Max(const List& items, Key key) {
    return Aggregate(items, key(First(items)), [&](auto best, const auto& item) { return std::max(best, key(item)); });
}

// The smallest key, found in the same way as in Max.
template <class List, class Key>
auto Min(const List& items, Key key) {
    return Aggregate(items, key(First(items)), [&](auto best, const auto& item) { return std::min(best, key(item)); });
}

template <class List, class Key>
float Sum(const List& items, Key key) {
    // The float seed makes the whole sum run in float, also for integer keys. An empty list gives
    // 0.
    return Aggregate(items, 0.0f, [&](float sum, const auto& item) { return sum + key(item); });
}

/// Sorts in place, ascending. Equal keys may change order.
template <class List, class Key>
List& OrderBy(List& items, Key key) {
    std::ranges::sort(items, {}, key);
    return items;
}

template <class List, class Selector, class Result>
Result& Select(const List& items, Selector selector, Result& result) {
    // The result is emptied before the items are read, so it must not be the same container as
    // items.
    result.clear();
    std::ranges::transform(items, std::back_inserter(result), selector);
    return result;
}

template <class List, class Selector>
auto Select(const List& items, Selector selector) {
    // Decay strips references and const from what the selector returns, so the vector holds values
    // of its own.
    std::vector<std::decay_t<std::invoke_result_t<Selector, typename List::value_type>>> result;
    Select(items, selector, result);
    return result;
}

template <class List, class Predicate, class Result>
Result& Where(const List& items, Predicate predicate, Result& result) {
    // As in Select, clearing first means that items and result must be different containers.
    result.clear();
    std::ranges::copy_if(items, std::back_inserter(result), predicate);
    return result;
}

template <class List, class Predicate>
auto Where(const List& items, Predicate predicate) {
    std::vector<typename List::value_type> result;
    Where(items, predicate, result);
    return result;
}

template <class List, class Result>
Result& ToList(const List& items, Result& result) {
    // The identity selector turns the projection into a plain copy, which may change the container
    // type.
    return Select(items, std::identity(), result);
}

template <class List>
auto ToList(const List& items) {
    return Select(items, std::identity());
}

/// Throws std::invalid_argument when two items have the same key.
template <class List, class Key, class Selector, class Map>
Map& ToDictionary(const List& items, Key key, Selector selector, Map& result) {
    result.clear();
    // emplace leaves an existing entry alone and reports false. When that throws, result still
    // holds the entries added before the duplicate.
    for (const auto& item : items)
        if (!result.emplace(key(item), selector(item)).second)
            throw std::invalid_argument("ToDictionary: duplicate key");
    return result;
}

// Map appears only as the return type, so the caller has to name it: ToDictionary<Map>(items, key,
// selector).
template <class Map, class List, class Key, class Selector>
Map ToDictionary(const List& items, Key key, Selector selector) {
    Map result;
    ToDictionary(items, key, selector, result);
    return result;
}

} // namespace Vorn::ListOps::ListHelper
