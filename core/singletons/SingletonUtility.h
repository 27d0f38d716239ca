#pragma once
// `SingletonUtility`: the persistent "Singletons" container that kept-alive
// singletons live under, and a store of one plain object per type.
//
// The container is a root object of the persistent scene, found or made on first
// use and kept by reference, so it is made again should it ever die.

#include <memory>
#include <mutex>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>

namespace Engine {
class SceneObject;
class Transform;
} // namespace Engine

namespace Rampart::Core::Singletons {

class SingletonUtility {
public:
    SingletonUtility() = delete;

    static constexpr const char* RootSingletonName = "Singletons";

    // The container: the stored one while it lives; else an active root object
    // named "Singletons" in the loaded scenes, adopted; else a new empty one. Moved to
    // the persistent scene, so scene loads never destroy it.
    static Engine::Transform& GetSingletonContainer();

    // The container's direct child named `childName`, made (empty) when missing.
    static Engine::Transform& GetOrCreateSingletonChildObject(std::string_view childName);

    // The one T of the program, made by `creator` on the first call and kept for
    // the run. For plain objects (not scene objects). `creator` returns a
    // std::unique_ptr<T> or std::shared_ptr<T>; a null result is not kept, so the
    // next call asks again.
    template <class T, class Creator>
    static std::shared_ptr<T> GetInstance(Creator&& creator) {
        std::lock_guard<std::mutex> lock(InstancesLock());
        auto& instances = Instances();
        auto it = instances.find(std::type_index(typeid(T)));
        if (it != instances.end()) {
            return std::static_pointer_cast<T>(it->second);
        }
        std::shared_ptr<T> made(std::forward<Creator>(creator)());
        if (made) {
            instances.emplace(std::type_index(typeid(T)), made);
        }
        return made;
    }

private:
    static std::mutex& InstancesLock();
    // Entries are stored only under the type they were made as.
    static std::unordered_map<std::type_index, std::shared_ptr<void>>& Instances();
};

} // namespace Rampart::Core::Singletons
