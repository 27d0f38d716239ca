#pragma once
// `ObjectPoolOld<T>`: the older form of `ObjectPoolComponents<T>`, which never
// switches its copies on or off: it only keeps them under its parent while they are
// in the pool. Nothing in the game uses it.

#include "core/pools/BasePool.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/scenes/TemplateRegistry.h"

#include <functional>
#include <utility>

namespace Rampart::Core::Pools {

template <class T>
class ObjectPoolOld : public BasePool {
public:
    using PerObjectCreated = std::function<void(T&)>;

    void Initialize(Engine::Transform* parent, int count, Engine::Template pooledObject,
                    PerObjectCreated perObjectCreated) {
        _parent = Engine::Ref<Engine::Transform>(parent);
        _hasParent = parent != nullptr;
        _count = count;
        _pooledObject = std::move(pooledObject);
        _perObjectCreated = std::move(perObjectCreated);
        SetPreload();
    }

    // Each copy is made at the root, handed to the handler, kept, then moved under
    // the parent.
    void SetPreload() {
        _lists.Reserve(_count);
        for (int i = 0; i < _count; ++i) {
            T& copy = Make();
            _lists.PushKept(Engine::Ref<T>(copy));
            MoveUnderParent(copy);
        }
    }

    T& Get() {
        Engine::Ref<T> entry;
        T* object = nullptr;
        if (_lists.TryPopKept(entry)) {
            object = entry.Get();
        } else {
            object = &Make();
            MoveUnderParent(*object);
        }
        _lists.AddOut(Engine::Ref<T>(*object));
        return *object;
    }

    // Objects this pool did not hand out, or already returned, are ignored.
    void Return(T& value) {
        if (!_lists.RemoveOut(Engine::Ref<T>(value))) {
            return;
        }
        MoveUnderParent(value);
        _lists.PushKept(Engine::Ref<T>(value));
    }

    bool HasDied() const override { return _hasParent && !_parent.IsAlive(); }

    int InPoolCount() const { return _lists.KeptCount(); }
    int InGameCount() const { return _lists.OutCount(); }

private:
    T& Make() {
        T& copy = Engine::InstantiateAs<T>(_pooledObject);
        if (_perObjectCreated) {
            _perObjectCreated(copy);
        }
        return copy;
    }

    void MoveUnderParent(T& object) {
        Engine::Transform* parent = _parent.Get();
        if (parent && object.GetTransform().Parent() != parent) {
            object.GetTransform().SetParent(parent);
        }
    }

    Engine::Template _pooledObject;
    Engine::Ref<Engine::Transform> _parent;
    bool _hasParent = false;
    int _count = 0;
    PoolLists<Engine::Ref<T>> _lists;
    PerObjectCreated _perObjectCreated;
};

} // namespace Rampart::Core::Pools
