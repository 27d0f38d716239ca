#pragma once
// `ObjectPool<T>`: a pool of plain objects (records, not scene objects), made by a
// constructor function and owned by the pool for its whole life. Handing out pops
// the most recently returned one or makes a new one; there is no upper limit.

#include "core/pools/BasePool.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Rampart::Core::Pools {

template <class T>
class ObjectPool : public BasePool {
public:
    using Constructor = std::function<std::unique_ptr<T>()>;

    // Stores the count and the constructor, then makes `initCount` objects.
    void Initialize(int initCount, Constructor constructor) {
        _count = initCount;
        _constructor = std::move(constructor);
        SetPreload();
    }

    void SetPreload() {
        _lists.Reserve(_count);
        _owned.reserve(_owned.size() + static_cast<size_t>(std::max(0, _count)));
        for (int i = 0; i < _count; ++i) {
            _lists.PushKept(&Make());
        }
    }

    // Throws std::logic_error when the pool has no constructor or it made nothing.
    T& Get() {
        T* object = nullptr;
        if (!_lists.TryPopKept(object)) {
            object = &Make();
        }
        _lists.AddOut(object);
        return *object;
    }

    // Objects this pool did not hand out, or already returned, are ignored.
    void Return(T& value) {
        if (_lists.RemoveOut(&value)) {
            _lists.PushKept(&value);
        }
    }

    int InPoolCount() const { return _lists.KeptCount(); }
    int InGameCount() const { return _lists.OutCount(); }

private:
    T& Make() {
        std::unique_ptr<T> made = _constructor ? _constructor() : nullptr;
        if (!made) {
            throw std::logic_error("ObjectPool has no constructor, or its constructor made nothing");
        }
        _owned.push_back(std::move(made));
        return *_owned.back();
    }

    int _count = 0;
    Constructor _constructor;
    PoolLists<T*> _lists;
    // Every object the pool made; they live as long as the pool.
    std::vector<std::unique_ptr<T>> _owned;
};

} // namespace Rampart::Core::Pools
