#pragma once
// `ObjectPoolOld<T>`: the older form of `ObjectPoolComponents<T>`, which never
// switches its copies on or off: it only keeps them under its parent while they are
// in the pool. Nothing in the game uses it.

#include "core/pools/TemplateCopyPool.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/scenes/TemplateRegistry.h"

#include <functional>
#include <utility>

namespace Rampart::Core::Pools {

template <class T>
class ObjectPoolOld : public TemplateCopyPool<T> {
    using Base = TemplateCopyPool<T>;
    using Base::_count;
    using Base::_lists;
    using Base::MoveUnderParent;

public:
    using typename Base::PerObjectCreated;

    void Initialize(Engine::Transform* parent, int count, Engine::Template pooledObject,
                    PerObjectCreated perObjectCreated) {
        Base::Store(parent, count, std::move(pooledObject), std::move(perObjectCreated));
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

private:
    // Each copy is made at the root and moved under the parent afterwards.
    T& Make() { return Base::Make(nullptr, false); }
};

} // namespace Rampart::Core::Pools
