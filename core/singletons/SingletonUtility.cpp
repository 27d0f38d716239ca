/*
 * Finds or makes the scene objects that singletons are placed under, and owns the lock and map
 * behind GetInstance. The child lookup goes through the container lookup, so either call can
 * create the container.
 */
#include "core/singletons/SingletonUtility.h"

#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/SceneQueries.h"
#include "engine/objects/Transform.h"

#include <string>

namespace Rampart::Core::Singletons {
namespace {

Engine::Ref<Engine::SceneObject>& SingletonRoot() {
    static Engine::Ref<Engine::SceneObject> root;
    return root;
}

} // namespace

Engine::Transform& SingletonUtility::GetSingletonContainer() {
    Engine::Ref<Engine::SceneObject>& stored = SingletonRoot();
    if (Engine::SceneObject* root = stored.Get()) {
        return root->GetTransform();
    }
    // Reached on first use or after the stored root has died; the path "/Singletons" asks for a
    // root object, not a nested one of that name.
    Engine::SceneObject* root = Engine::SceneQueries::Find(std::string("/") + RootSingletonName);
    if (!root) {
        root = &Engine::SceneObject::Create(RootSingletonName);
    }
    stored = Engine::Ref<Engine::SceneObject>(root);
    Engine::SceneObject::DontDestroyOnLoad(*root);
    return root->GetTransform();
}

Engine::Transform& SingletonUtility::GetOrCreateSingletonChildObject(std::string_view childName) {
    Engine::SceneObject& container = GetSingletonContainer().GetSceneObject();
    if (Engine::SceneObject* child = container.FindChild(childName)) {
        return child->GetTransform();
    }
    return Engine::SceneObject::Create(std::string(childName), &container).GetTransform();
}

// GetInstance holds this non-recursive mutex while the creator runs, so a creator must not call
// GetInstance itself.
std::mutex& SingletonUtility::InstancesLock() {
    static std::mutex lock;
    return lock;
}

// A shared_ptr<void> made from a shared_ptr<T> keeps T's deleter, so entries are still destroyed
// as their real type.
std::unordered_map<std::type_index, std::shared_ptr<void>>& SingletonUtility::Instances() {
    static std::unordered_map<std::type_index, std::shared_ptr<void>> instances;
    return instances;
}

} // namespace Rampart::Core::Singletons
