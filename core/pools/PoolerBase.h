#pragma once
// `PoolerBase<T>`: a component that owns an engine object pool of copies of
// `_blueprint` (whose root carries a T), made under its own object on demand. Up to
// `max` returned copies are kept inactive; one returned beyond that is destroyed.
// Subclasses adjust the four setup steps (calling the base step first where they
// add to it).

#include "engine/log/Contract.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/pool/ObjectPool.h"
#include "engine/scenes/TemplateRegistry.h"

#include <memory>
#include <stdexcept>

namespace Rampart::Core::Pools {

template <class T>
class PoolerBase : public Engine::Behaviour {
public:
    using EnginePool = Engine::ObjectPool<Engine::Ref<T>>;

    // Set in the editor: the template of the pooled copies.
    Engine::Template _blueprint;

    // Makes the pool: `initial` is the initial capacity (no copies are made in
    // advance), `max` the most returned copies kept, `collectionChecks` refuses the
    // return of a copy that is already kept. A second call is a broken contract
    // (refused; the first pool stays).
    void Initialize(int initial, int max, bool collectionChecks) {
        if (_pool) {
            Engine::ContractFailed("PoolerBase.Initialize on '{0}' refused: its pool exists already", Name());
            return;
        }
        typename EnginePool::Hooks hooks;
        hooks.Create = [this] {
            return Engine::Ref<T>(CreateSetup());
        };
        hooks.OnGet = [this](Engine::Ref<T>& object) {
            GetSetup(*object);
        };
        hooks.OnRelease = [this](Engine::Ref<T>& object) {
            ReleaseSetup(*object);
        };
        hooks.OnDestroy = [this](Engine::Ref<T>& object) {
            DestroySetup(*object);
        };
        _pool = std::make_unique<EnginePool>(std::move(hooks), collectionChecks, initial, max);
    }

    // Throws std::logic_error "You need to call InitPool before using it." before
    // Initialize.
    EnginePool& Pool() const {
        if (!_pool) {
            throw std::logic_error("You need to call InitPool before using it.");
        }
        return *_pool;
    }

    // A kept copy or a new one, activated. Throws as Pool does.
    T& Get() { return *Pool().Get(); }

    // Deactivates and keeps the copy, or destroys it when `max` are kept. Throws as
    // Pool does.
    virtual void Release(T& obj) { Pool().Release(Engine::Ref<T>(obj)); }

protected:
    virtual T& CreateSetup() { return Engine::InstantiateAs<T>(_blueprint, &GetSceneObject()); }
    virtual void GetSetup(T& obj) { obj.GetSceneObject().SetActive(true); }
    virtual void ReleaseSetup(T& obj) { obj.GetSceneObject().SetActive(false); }
    virtual void DestroySetup(T& obj) { Engine::Object::Destroy(obj.GetSceneObject()); }

private:
    std::unique_ptr<EnginePool> _pool;
};

} // namespace Rampart::Core::Pools
