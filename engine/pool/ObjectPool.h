#pragma once
// `ObjectPool<T>`: the engine's generic pool. It keeps objects that were handed out
// and given back, so that a fight reuses them instead of making new ones. What an
// object is, and what handing it out or taking it back means, is up to four hooks:
// make one, prepare it for hand-out, put it away on return, discard it for good.
//
// An initial capacity sizes the store up front (no objects are made in advance);
// a maximum caps how many returned objects are kept, and one returned while that
// many are kept is discarded. Once the store has grown to what a fight needs,
// `Get` and `Release` allocate nothing (the hooks aside).
//
// `T` is a value that names the object: usually a `Ref<U>` to a component, whose
// object may die while it sits in the pool (its scene unloaded); such entries are
// dropped without hooks instead of being handed out. Other types can say how to
// tell a dead entry by specialising `PoolEntryTraits`.
//
// Uses only the engine's references and contracts. Main thread only.

#include "engine/log/Contract.h"
#include "engine/objects/Ref.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace Engine {

// Whether a kept entry may still be handed out.
template <class T>
struct PoolEntryTraits {
    static bool IsAlive(const T&) { return true; }
};

template <class U>
struct PoolEntryTraits<Ref<U>> {
    static bool IsAlive(const Ref<U>& entry) { return entry.IsAlive(); }
};

template <class T>
class ObjectPool {
public:
    struct Hooks {
        // Makes a new object; required. May throw (the pool is then unchanged).
        std::function<T()> Create;
        // Run on every object handed out, new or reused; optional.
        std::function<void(T&)> OnGet;
        // Run on every object given back, before it is kept or discarded; optional.
        std::function<void(T&)> OnRelease;
        // Run on an object the pool lets go for good (over the maximum, or Clear); optional.
        std::function<void(T&)> OnDestroy;
    };

    // `collectionCheck` refuses the return of an object that is already kept (a
    // linear test over the kept objects). `initialCapacity` (>= 0) is reserved in
    // the store; `maxKept` (> 0) is the most returned objects kept at once.
    // Broken contracts: a missing Create hook (Get then throws std::bad_function_call)
    // and a `maxKept` below 1 (1 is used).
    explicit ObjectPool(Hooks hooks, bool collectionCheck = true, int initialCapacity = 10,
                        int maxKept = 10000)
        : _hooks(std::move(hooks)), _collectionCheck(collectionCheck), _maxKept(maxKept) {
        if (!_hooks.Create) {
            ContractFailed("ObjectPool needs a Create hook: it has no way to make an object");
        }
        if (_maxKept < 1) {
            ContractFailed("ObjectPool maximum of kept objects {0} refused: it must be at least 1; using 1",
                           maxKept);
            _maxKept = 1;
        }
        _kept.reserve(static_cast<size_t>(std::max(0, initialCapacity)));
    }

    // The hooks are not run when the pool itself goes: objects it keeps belong to
    // whoever made them (for scene objects, their scene). Call Clear to discard them.
    ~ObjectPool() = default;
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // The most recently returned live object, or a new one; OnGet has run on it.
    // Throws what Create throws.
    T Get() {
        while (!_kept.empty()) {
            T object = std::move(_kept.back());
            _kept.pop_back();
            if (!PoolEntryTraits<T>::IsAlive(object)) {
                --_countAll;
                continue;
            }
            return HandOut(std::move(object));
        }
        T object = _hooks.Create();
        ++_countAll;
        return HandOut(std::move(object));
    }

    // Takes an object back: OnRelease, then kept, or discarded through OnDestroy
    // when `maxKept` objects are already kept. With the collection check on, an
    // object that is already kept is refused (a broken contract; nothing changes).
    // A dead entry is only forgotten.
    void Release(T object) {
        if (_collectionCheck && std::find(_kept.begin(), _kept.end(), object) != _kept.end()) {
            ContractFailed("ObjectPool.Release refused: the object was already returned to the pool");
            return;
        }
        if (!PoolEntryTraits<T>::IsAlive(object)) {
            --_countAll;
            return;
        }
        if (_hooks.OnRelease) {
            _hooks.OnRelease(object);
        }
        if (static_cast<int>(_kept.size()) < _maxKept) {
            _kept.push_back(std::move(object));
            return;
        }
        --_countAll;
        if (_hooks.OnDestroy) {
            _hooks.OnDestroy(object);
        }
    }

    // Discards every kept object through OnDestroy (dead entries only forgotten).
    void Clear() {
        std::vector<T> discarded;
        discarded.swap(_kept);
        _kept.reserve(discarded.capacity());
        _countAll -= static_cast<int>(discarded.size());
        for (T& object : discarded) {
            if (_hooks.OnDestroy && PoolEntryTraits<T>::IsAlive(object)) {
                _hooks.OnDestroy(object);
            }
        }
    }

    // Objects made and not yet let go; those out; those kept (dead entries among
    // the kept count until the pool meets them).
    int CountAll() const { return _countAll; }
    int CountActive() const { return _countAll - CountInactive(); }
    int CountInactive() const { return static_cast<int>(_kept.size()); }
    int MaxKept() const { return _maxKept; }

private:
    T HandOut(T object) {
        if (_hooks.OnGet) {
            _hooks.OnGet(object);
        }
        return object;
    }

    Hooks _hooks;
    bool _collectionCheck;
    int _maxKept;
    int _countAll = 0;
    std::vector<T> _kept;
};

} // namespace Engine
