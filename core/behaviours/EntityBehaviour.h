#pragma once
// `EntityBehaviour<T>`: the per-class registry of `ExtendedKineBehavior<T>` for an
// object that is not a component of its own: a host (of type T) drives it by calling
// the four handlers it was given, with itself, at its creation, enabling, disabling
// and destruction.
//
// Where T is an engine object the registry holds references, so a host that died
// without its destroy call reads as absent (and `Instance` as empty). A plain host
// has no engine life: it must make its destroy call before it goes. Main thread only.

#include "core/behaviours/Multicast.h"
#include "core/behaviours/RegistrySet.h"
#include "engine/objects/Object.h"
#include "engine/objects/Ref.h"

#include <functional>
#include <type_traits>

namespace Rampart::Core::Behaviours {

// Resolved only inside the steps, where the host class is complete (a host often
// holds its EntityBehaviour as a member, so T is incomplete where it is declared).
template <class T>
using EntityHandle = std::conditional_t<std::is_base_of_v<Engine::Object, T>, Engine::Ref<T>, T*>;

template <class T>
struct EntityRegistryStore {
    EntityHandle<T> Instance{};
    RegistrySet<T, EntityHandle<T>> All;
    RegistrySet<T, EntityHandle<T>> Active;
};

template <class T>
class EntityBehaviour {
public:
    using Step = std::function<void(T&)>;

    // Hands back the four handlers bound to this object's steps. The handlers refer
    // to this object: it must outlive the host's last call of them.
    EntityBehaviour(Step& awake, Step& onEnable, Step& onDisable, Step& onDestroy) {
        awake = [this](T& host) {
            Awake(host);
        };
        onEnable = [this](T& host) {
            OnEnable(host);
        };
        onDisable = [this](T& host) {
            OnDisable(host);
        };
        onDestroy = [this](T& host) {
            OnDestroy(host);
        };
    }
    virtual ~EntityBehaviour() = default;
    EntityBehaviour(const EntityBehaviour&) = delete;
    EntityBehaviour& operator=(const EntityBehaviour&) = delete;

    // Null when unset (or, for an engine object, once it has died).
    static T* Instance() { return ResolveEntry(Store().Instance); }
    static const auto& All() { return Store().All; }
    static const auto& Active() { return Store().Active; }

    static inline Multicast<EntityBehaviour, T&> ObjectCreated;
    static inline Multicast<EntityBehaviour, T&> ObjectDestroyed;
    static inline Multicast<EntityBehaviour, T&, bool> ObjectActive;
    static inline Multicast<EntityBehaviour, T&> InstanceCreated;
    static inline Multicast<EntityBehaviour, T&> InstanceDestroyed;

    // The four steps; an override calls the base step first.
    virtual void Awake(T& host) {
        Store().All.Add(host);
        ObjectCreated.Raise(host);
    }

    virtual void OnEnable(T& host) {
        EntityRegistryStore<T>& store = Store();
        if (!ResolveEntry(store.Instance)) {
            store.Instance = EntityHandle<T>(&host);
            InstanceCreated.Raise(host);
        }
        store.Active.Add(host);
        ObjectActive.Raise(host, true);
    }

    virtual void OnDisable(T& host) {
        Store().Active.Remove(host);
        ObjectActive.Raise(host, false);
    }

    virtual void OnDestroy(T& host) {
        EntityRegistryStore<T>& store = Store();
        store.All.Remove(host);
        // A plain host may still be in Active if it was never disabled: forget it
        // there too, since nothing else will.
        store.Active.Remove(host);
        if (store.All.IsEmpty()) {
            store.Instance = EntityHandle<T>();
            InstanceDestroyed.Raise(host);
        }
        ObjectDestroyed.Raise(host);
    }

private:
    static EntityRegistryStore<T>& Store() {
        static EntityRegistryStore<T> store;
        return store;
    }
};

} // namespace Rampart::Core::Behaviours
