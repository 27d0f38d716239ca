#pragma once
// `IterationFilter<T>`: what the nearest-object search (TransformExtensions::FindClosed)
// may accept: objects to ignore, conditions that must all hold, and whether the first
// acceptable object ends the search. Made empty and configured by chained calls:
//
//     IterationFilter<Damageable> filter;
//     filter.Ignore(ownParts).Where([](Damageable& d) { return d.IsAlive(); }).First();
//
// T is a component type. The ignored set is held through a shared pointer because the
// filter adopts the caller's first set itself: later additions land in that object,
// which the caller sees.

#include "engine/objects/Ref.h"

#include <functional>
#include <memory>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Rampart::Core::Extensions {

template <class T>
class IterationFilter {
public:
    using ItemSet = std::unordered_set<Engine::Ref<T>>;
    using Condition = std::function<bool(T&)>;

    bool IsFirstResult() const { return _isFirstResult; }
    // Null until the first Ignore with a set.
    const std::shared_ptr<ItemSet>& Ignoring() const { return _ignoring; }
    // Absent until the first Where.
    const std::optional<std::vector<Condition>>& Conditions() const { return _conditions; }

    IterationFilter& First(bool isFirst = true) {
        _isFirstResult = isFirst;
        return *this;
    }

    // The first set is adopted (shared with the caller); the elements of later sets are
    // added into it. A null set changes nothing.
    IterationFilter& Ignore(std::shared_ptr<ItemSet> items) {
        if (!items) {
            return *this;
        }
        if (!_ignoring) {
            _ignoring = std::move(items);
        } else if (items != _ignoring) {
            _ignoring->insert(items->begin(), items->end());
        }
        return *this;
    }

    IterationFilter& Where(Condition condition) {
        if (!_conditions) {
            _conditions.emplace();
        }
        _conditions->push_back(std::move(condition));
        return *this;
    }

    bool IsIgnored(T& item) const { return _ignoring && _ignoring->contains(Engine::Ref<T>(item)); }

    // True when every condition holds, in the order they were added; stops at the
    // first that fails. An empty condition never holds.
    bool InvokeConditions(T& item) const {
        if (!_conditions) {
            return true;
        }
        for (const Condition& condition : *_conditions) {
            if (!condition || !condition(item)) {
                return false;
            }
        }
        return true;
    }

private:
    bool _isFirstResult = false;
    std::shared_ptr<ItemSet> _ignoring;
    std::optional<std::vector<Condition>> _conditions;
};

} // namespace Rampart::Core::Extensions
