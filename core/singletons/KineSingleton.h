#pragma once
// `KineSingleton<T>`: a `StaticInstance<T>` that, with `_keepAlive` set, moves its
// object under the persistent "Singletons" container at creation, so that it lives
// from then until the application quits, across every scene load. Put creation work
// in AwakeOverride (or InitializeOverride, which runs first) and destruction work in
// OnDestroyOverride.

#include "core/singletons/SingletonAttribute.h"
#include "core/singletons/SingletonUtility.h"
#include "core/singletons/StaticInstance.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"

#include <mutex>

namespace Rampart::Core::Singletons {

template <class T>
class KineSingleton : public StaticInstance<T>, public SingletonAttribute {
public:
    // Set in the editor: move under the container at creation.
    bool _keepAlive = true;

    // Guards only the move under the container.
    static inline std::mutex InstanceLock;

protected:
    void InitializeInternal(T& instance) override {
        {
            std::lock_guard<std::mutex> lock(InstanceLock);
            if (_keepAlive) {
                instance.GetTransform().SetParent(&SingletonUtility::GetSingletonContainer());
            }
        }
        InitializeOverride();
    }

    // No empty holder is left under the container: an object that held only its
    // Transform and this component, with no children, goes with it.
    void OnDestroyInternal() override {
        OnDestroyOverride();
        Engine::SceneObject& holder = this->GetSceneObject();
        if (holder.ChildCount() == 0 && holder.ComponentCount() <= 2) {
            Engine::Object::Destroy(holder);
        }
    }

    virtual void InitializeOverride() {}
    virtual void OnDestroyOverride() {}
};

} // namespace Rampart::Core::Singletons
