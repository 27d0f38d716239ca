#pragma once
// `TemplateCopyPool<T>`: what the two pools of template copies share — the template,
// the parent the kept copies live under, the preload count, the per-copy handler,
// and the kept / handed-out lists. `ObjectPoolComponents` and `ObjectPoolOld` differ
// only in how they place and switch their copies.

#include "core/pools/BasePool.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/scenes/TemplateRegistry.h"

#include <functional>
#include <utility>

namespace Rampart::Core::Pools {

template <class T>
class TemplateCopyPool : public BasePool {
public:
    using PerObjectCreated = std::function<void(T&)>;

    // A pool with a parent dies with it; one without lives for the run.
    bool HasDied() const override { return _hasParent && !_parent.IsAlive(); }

    // Live copies kept, and handed out.
    int InPoolCount() const { return _lists.KeptCount(); }
    int InGameCount() const { return _lists.OutCount(); }

protected:
    void Store(Engine::Transform* parent, int count, Engine::Template pooledObject,
               PerObjectCreated perObjectCreated) {
        _parent = Engine::Ref<Engine::Transform>(parent);
        _hasParent = parent != nullptr;
        _count = count;
        _pooledObject = std::move(pooledObject);
        _perObjectCreated = std::move(perObjectCreated);
    }

    // A new copy, under `parent` when given, handed to the per-copy handler.
    T& Make(Engine::SceneObject* parent, bool worldPositionStays) {
        T& copy = Engine::InstantiateAs<T>(_pooledObject, parent, worldPositionStays);
        if (_perObjectCreated) {
            _perObjectCreated(copy);
        }
        return copy;
    }

    // Moves `object` under the parent while the parent lives.
    void MoveUnderParent(T& object) {
        Engine::Transform* parent = _parent.Get();
        if (parent && object.GetTransform().Parent() != parent) {
            object.GetTransform().SetParent(parent);
        }
    }

    Engine::SceneObject* ParentObject() const {
        Engine::Transform* parent = _parent.Get();
        return parent ? &parent->GetSceneObject() : nullptr;
    }

    int _count = 0;
    PoolLists<Engine::Ref<T>> _lists;

private:
    Engine::Template _pooledObject;
    Engine::Ref<Engine::Transform> _parent;
    bool _hasParent = false;
    PerObjectCreated _perObjectCreated;
};

} // namespace Rampart::Core::Pools
