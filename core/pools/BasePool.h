#pragma once
// `BasePool`: the base of the framework's pool classes, and `PoolLists`, the two
// lists every pool keeps: the objects ready to hand out (a stack: the last one
// returned goes out first) and those handed out and not yet returned.
//
// Entries that have died (their scene unloaded, or destroyed by other code while
// kept or out) are skipped and forgotten as the lists meet them, so a pool never
// hands out a destroyed object. Once the lists have grown to what a fight needs,
// nothing here allocates.

#include "engine/pool/ObjectPool.h"

#include <algorithm>
#include <vector>

namespace Rampart::Core::Pools {

class BasePool {
public:
    virtual ~BasePool() = default;

    // True once the pool can no longer keep what it made: it was given a parent
    // object and that object is gone. A keyed pool that died may be replaced.
    virtual bool HasDied() const { return false; }
};

// Handle: Engine::Ref<T> for scene components, T* for plain objects.
template <class Handle>
class PoolLists {
public:
    void Reserve(int count) {
        if (count > 0) {
            _kept.reserve(static_cast<size_t>(count));
        }
    }

    // The most recently kept live entry; false when none is left.
    bool TryPopKept(Handle& entry) {
        while (!_kept.empty()) {
            entry = _kept.back();
            _kept.pop_back();
            if (IsAlive(entry)) {
                return true;
            }
        }
        return false;
    }

    void PushKept(const Handle& entry) { _kept.push_back(entry); }

    void AddOut(const Handle& entry) {
        // Objects destroyed while out are never returned: drop them before the
        // list would grow for them.
        if (_out.size() == _out.capacity()) {
            std::erase_if(_out, [](const Handle& out) { return !IsAlive(out); });
        }
        _out.push_back(entry);
    }

    // True when `entry` was out (and is no longer).
    bool RemoveOut(const Handle& entry) {
        bool found = false;
        std::erase_if(_out, [&entry, &found](const Handle& out) {
            if (out == entry) {
                found = true;
                return true;
            }
            return !IsAlive(out);
        });
        return found;
    }

    // Live entries only.
    int KeptCount() const { return CountAlive(_kept); }
    int OutCount() const { return CountAlive(_out); }

private:
    static bool IsAlive(const Handle& entry) { return Engine::PoolEntryTraits<Handle>::IsAlive(entry); }
    static int CountAlive(const std::vector<Handle>& entries) {
        return static_cast<int>(std::count_if(entries.begin(), entries.end(), IsAlive));
    }

    std::vector<Handle> _kept;
    std::vector<Handle> _out;
};

} // namespace Rampart::Core::Pools
