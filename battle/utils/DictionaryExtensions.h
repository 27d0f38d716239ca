#pragma once
// `DictionaryExtensions`: operations on a map from a key to a list of values, as the
// constructor's tile search and highlighting keep tiles per placement mode. The map is
// an InsertionOrderedMap, so "the first list" is the one of the key added first. The
// map alone decides the key and value types; arguments convert to them.

#include "battle/utils/InsertionOrderedMap.h"

#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

namespace Corvane::Rampart::Utils {

template <class TKey, class TValue>
using ListDictionary = InsertionOrderedMap<TKey, std::vector<TValue>>;

class DictionaryExtensions {
public:
    DictionaryExtensions() = delete;

    // Appends `value` to the list of `key`, starting an empty list when the key is new.
    template <class TKey, class TValue>
    static void AddToList(ListDictionary<TKey, TValue>& dict, const std::type_identity_t<TKey>& key,
                          std::type_identity_t<TValue> value) {
        dict.GetOrAdd(key).push_back(std::move(value));
    }

    // `action(key, element)` for every element of every list: keys in the order they
    // were added, elements in list order. The action must not change the map.
    template <class TKey, class TValue, class Action>
    static void ForEachListElement(const ListDictionary<TKey, TValue>& dict, Action&& action) {
        for (const auto& entry : dict) {
            for (const TValue& element : entry.Value) {
                action(entry.Key, element);
            }
        }
    }

    // Whether any list holds `element`.
    template <class TKey, class TValue>
    static bool ContainsElement(const ListDictionary<TKey, TValue>& dict,
                                const std::type_identity_t<TValue>& element) {
        TKey ignored{};
        return TryGetKeyElement(dict, element, ignored);
    }

    // The key of the first list (in the order keys were added) that holds `element`,
    // and true; a value-initialised key and false when no list holds it.
    template <class TKey, class TValue>
    static bool TryGetKeyElement(const ListDictionary<TKey, TValue>& dict,
                                 const std::type_identity_t<TValue>& element,
                                 std::type_identity_t<TKey>& key) {
        for (const auto& entry : dict) {
            if (std::find(entry.Value.begin(), entry.Value.end(), element) != entry.Value.end()) {
                key = entry.Key;
                return true;
            }
        }
        key = TKey{};
        return false;
    }
};

} // namespace Corvane::Rampart::Utils
