#pragma once
// `ObjectPoolComponents<T>`: a pool of copies of a template whose root carries the
// component T; the pool behind every keyed pool of `PoolHandler`. Copies live under
// the pool's parent object while kept (inactive) and are active while handed out.
// The pool keeps every copy it makes; there is no upper limit.

#include "core/pools/TemplateCopyPool.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/scenes/TemplateRegistry.h"

#include <functional>
#include <utility>

namespace Rampart::Core::Pools {

template <class T>
class ObjectPoolComponents : public TemplateCopyPool<T> {
    using Base = TemplateCopyPool<T>;
    using Base::_count;
    using Base::_lists;
    using Base::MoveUnderParent;

public:
    using typename Base::PerObjectCreated;

    // Stores the arguments and makes `count` copies (SetPreload). `parent` may be
    // null: copies then live at the root of the active scene and the pool never
    // dies. `perObjectCreated` (may be empty) is called once for every copy made.
    // Throws what instantiating the template throws (an unknown template).
    void Initialize(Engine::Transform* parent, int count, Engine::Template pooledObject,
                    PerObjectCreated perObjectCreated) {
        Base::Store(parent, count, std::move(pooledObject), std::move(perObjectCreated));
        SetPreload();
    }

    // Makes `count` inactive copies, placed under the parent as the template is
    // placed relative to its own parent.
    void SetPreload() {
        _lists.Reserve(_count);
        for (int i = 0; i < _count; ++i) {
            T& copy = Make(false);
            _lists.PushKept(Engine::Ref<T>(copy));
            copy.GetSceneObject().SetActive(false);
        }
    }

    // The most recently returned (or made) live copy, else a new one placed under
    // the parent at the template's world placement; activated. Its position and
    // other state are as they were: the caller places it.
    T& Get() {
        Engine::Ref<T> entry;
        T* object = _lists.TryPopKept(entry) ? entry.Get() : &Make(true);
        _lists.AddOut(Engine::Ref<T>(*object));
        object->GetSceneObject().SetActive(true);
        return *object;
    }

    // Takes back a copy this pool handed out: deactivated, moved back under the
    // parent (while the parent lives), kept. Anything else (not from this pool,
    // already returned) is ignored.
    void Return(T& value) {
        if (!_lists.RemoveOut(Engine::Ref<T>(value))) {
            return;
        }
        value.GetSceneObject().SetActive(false);
        MoveUnderParent(value);
        _lists.PushKept(Engine::Ref<T>(value));
    }

private:
    T& Make(bool worldPositionStays) { return Base::Make(Base::ParentObject(), worldPositionStays); }
};

} // namespace Rampart::Core::Pools
