#pragma once
// `RegistrySet<T>`: the set behind the per-class registries (`All`, `Active`). No
// duplicates and no defined order. Entries are references where T is an engine
// object, so one whose object has died reads as absent: walks skip it and counts
// leave it out. A walk that meets the set changing (which the registries' users
// must not cause) may miss or repeat an entry but never reads freed memory.

#include "engine/objects/Object.h"
#include "engine/objects/Ref.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Rampart::Core::Behaviours {

template <class T>
T* ResolveEntry(const Engine::Ref<T>& entry) {
    return entry.Get();
}

template <class T>
T* ResolveEntry(T* entry) {
    return entry;
}

// Handle is Engine::Ref<T> for engine objects, T* for plain objects (which have no
// engine life: their host's destroy call is what takes them out).
template <class T, class Handle = Engine::Ref<T>>
class RegistrySet {
public:
    struct Sentinel {};

    class Iterator {
    public:
        Iterator(const std::vector<Handle>& entries, size_t index) : _entries(&entries), _index(index) {
            SkipDead();
        }
        T& operator*() const { return *ResolveEntry((*_entries)[_index]); }
        T* operator->() const { return ResolveEntry((*_entries)[_index]); }
        Iterator& operator++() {
            ++_index;
            SkipDead();
            return *this;
        }
        bool operator==(Sentinel) const { return _index >= _entries->size(); }

    private:
        void SkipDead() {
            while (_index < _entries->size() && !ResolveEntry((*_entries)[_index])) {
                ++_index;
            }
        }
        const std::vector<Handle>* _entries;
        size_t _index;
    };

    Iterator begin() const { return Iterator(_entries, 0); }
    Sentinel end() const { return {}; }

    bool Contains(const T& object) const {
        return std::any_of(_entries.begin(), _entries.end(),
                           [&object](const Handle& entry) { return ResolveEntry(entry) == &object; });
    }
    // Live entries only; linear.
    int Count() const {
        return static_cast<int>(std::count_if(_entries.begin(), _entries.end(),
                                              [](const Handle& entry) { return ResolveEntry(entry); }));
    }
    bool IsEmpty() const { return Count() == 0; }

    // For the registry that owns the set.
    void Add(T& object) {
        if (!Contains(object)) {
            _entries.push_back(Handle(&object));
        }
    }
    // Also forgets entries that have died, so they do not pile up.
    void Remove(const T& object) {
        std::erase_if(_entries, [&object](const Handle& entry) {
            const T* resolved = ResolveEntry(entry);
            return resolved == nullptr || resolved == &object;
        });
    }

private:
    std::vector<Handle> _entries;
};

} // namespace Rampart::Core::Behaviours
