/*
 * Registers scene builders, queues loads and unloads, and carries them out when ProcessOperations
 * is called. A request is checked at once and either comes back already failed or joins the
 * pending list with a state shared with the caller's SceneOperation; ProcessOperations later runs
 * it through Build or Unload and marks that state done. LoadSceneNow goes straight to Build.
 * Loaded scenes are owned by _loaded in load order, _active points at one of them or is null, and
 * the persistent scene is kept apart.
 */
#include "engine/scenes/SceneManager.h"

#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/SceneObject.h"
#include "engine/scenes/Scene.h"

#include <algorithm>

namespace Engine {

const std::string& SceneOperation::Error() const {
    static const std::string none;
    return _state ? _state->Error : none;
}

// The wait holds the address of this operation, so a named one must outlive the wait. One without
// a state counts as done and does not suspend.
WaitForCondition SceneOperation::operator co_await() const {
    return WaitForCondition(
        [](const void* context) { return static_cast<const SceneOperation*>(context)->IsDone(); }, this);
}

// The persistent scene takes handle 1 and the first load gets 2, which leaves 0 to mean no scene.
SceneManager::SceneManager(Runtime& runtime)
    : _runtime(runtime), _persistent(std::make_unique<Scene>("DontDestroyOnLoad", -1, _nextHandle++)) {
    _persistent->_loaded = true;
}

SceneManager::~SceneManager() = default;

SceneManager& SceneManager::Get() {
    return Runtime::Current().Scenes();
}

bool SceneManager::RegisterScene(std::string name, int buildIndex, SceneBuilder builder) {
    if (name.empty() || buildIndex < 0 || !builder) {
        ContractFailed(
            "Scene registration refused: '{0}' (build index {1}) needs a name, an index >= 0 and a builder",
            name, buildIndex);
        return false;
    }
    if (FindBuilder(name) || FindBuilder(buildIndex)) {
        ContractFailed("Scene registration refused: the name '{0}' or build index {1} is already registered",
                       name, buildIndex);
        return false;
    }
    _builders.push_back({std::move(name), buildIndex, std::move(builder)});
    return true;
}

bool SceneManager::IsRegistered(std::string_view name) const {
    return FindBuilder(name) != nullptr;
}

bool SceneManager::IsRegistered(int buildIndex) const {
    return FindBuilder(buildIndex) != nullptr;
}

// The pointer leads into _builders and lasts until a registration makes that vector reallocate; a
// queued load therefore keeps an index instead.
const SceneManager::Builder* SceneManager::FindBuilder(std::string_view name) const {
    auto it =
        std::find_if(_builders.begin(), _builders.end(), [name](const Builder& b) { return b.Name == name; });
    return it == _builders.end() ? nullptr : &*it;
}

const SceneManager::Builder* SceneManager::FindBuilder(int buildIndex) const {
    auto it = std::find_if(_builders.begin(), _builders.end(),
                           [buildIndex](const Builder& b) { return b.BuildIndex == buildIndex; });
    return it == _builders.end() ? nullptr : &*it;
}

SceneOperation SceneManager::Queue(Pending pending) {
    SceneOperation operation;
    operation._state = std::make_shared<SceneOperation::State>();
    pending.State = operation._state;
    pending.RequestedFrame = _runtime.Clock().FrameCount;
    _pending.push_back(std::move(pending));
    return operation;
}

// The operation is returned already done, so awaiting it goes on without suspending.
SceneOperation SceneManager::Failed(std::string error) {
    Log::Error(error);
    SceneOperation operation;
    operation._state = std::make_shared<SceneOperation::State>();
    operation._state->Done = true;
    operation._state->Error = std::move(error);
    return operation;
}

SceneOperation SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    const Builder* builder = FindBuilder(name);
    if (!builder) {
        return Failed(fmt::format("Scene '{0}' cannot be loaded: no scene of that name is registered", name));
    }
    Pending pending;
    pending.Type = Pending::Kind::Load;
    // Pointer distance from the start of the vector: the third builder gives 2. Nothing removes
    // entries, so the index still fits when the load runs.
    pending.BuilderIndex = static_cast<size_t>(builder - _builders.data());
    pending.Mode = mode;
    return Queue(std::move(pending));
}

SceneOperation SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    const Builder* builder = FindBuilder(buildIndex);
    if (!builder) {
        return Failed(
            fmt::format("Scene with build index {0} cannot be loaded: none is registered", buildIndex));
    }
    Pending pending;
    pending.Type = Pending::Kind::Load;
    pending.BuilderIndex = static_cast<size_t>(builder - _builders.data());
    pending.Mode = mode;
    return Queue(std::move(pending));
}

SceneOperation SceneManager::UnloadSceneAsync(Scene& scene) {
    if (&scene == _persistent.get()) {
        return Failed("The persistent scene cannot be unloaded");
    }
    if (!scene.IsLoaded()) {
        return Failed(fmt::format("Scene '{0}' cannot be unloaded: it is not loaded", scene.Name()));
    }
    Pending pending;
    pending.Type = Pending::Kind::Unload;
    // A handle rather than a pointer, since another operation may destroy the scene before this
    // one runs; the lookup then finds nothing and the operation reports an error.
    pending.SceneHandle = scene.Handle();
    return Queue(std::move(pending));
}

SceneOperation SceneManager::UnloadSceneAsync(std::string_view name) {
    // Resolves the name now, so a scene whose load is still queued is not found. Of several loaded
    // under one name, the oldest is taken.
    Scene* scene = GetSceneByName(name);
    if (!scene) {
        return Failed(fmt::format("Scene '{0}' cannot be unloaded: it is not loaded", name));
    }
    return UnloadSceneAsync(*scene);
}

SceneOperation SceneManager::UnloadSceneAsync(int buildIndex) {
    Scene* scene = GetSceneByBuildIndex(buildIndex);
    if (!scene) {
        return Failed(
            fmt::format("Scene with build index {0} cannot be unloaded: it is not loaded", buildIndex));
    }
    return UnloadSceneAsync(*scene);
}

Scene* SceneManager::LoadSceneNow(std::string_view name, LoadSceneMode mode) {
    const Builder* builder = FindBuilder(name);
    if (!builder) {
        Log::Error("Scene '{0}' cannot be loaded: no scene of that name is registered", name);
        return nullptr;
    }
    std::string error;
    return Build(*builder, mode, error);
}

void SceneManager::ProcessOperations() {
    if (_pending.empty()) {
        return;
    }
    const int64_t frame = _runtime.Clock().FrameCount;
    // Builders and teardown handlers may request more operations; the swap sends those to _pending
    // and leaves the list being walked unchanged.
    _pendingWork.swap(_pending);
    for (Pending& pending : _pendingWork) {
        // A request made at frame count 5 is put back while the count is 5 and runs once it is 6.
        if (pending.RequestedFrame >= frame) {
            _pending.push_back(std::move(pending));
            continue;
        }
        if (pending.Type == Pending::Kind::Load) {
            std::string error;
            Scene* scene = Build(_builders[pending.BuilderIndex], pending.Mode, error);
            pending.State->Error = std::move(error);
            pending.State->SceneHandle = scene ? scene->Handle() : 0;
        } else if (Scene* scene = GetSceneByHandle(pending.SceneHandle)) {
            Unload(*scene);
        } else {
            pending.State->Error = "the scene was unloaded before its unload ran";
        }
        // Set last, so the operation still reads as running while its builder or teardown handlers
        // execute.
        pending.State->Done = true;
    }
    _pendingWork.clear();
}

Scene* SceneManager::Build(const Builder& builder, LoadSceneMode mode, std::string& error) {
    // Runs before the new scene exists, so when the builder then fails, the old scenes are already
    // gone.
    if (mode == LoadSceneMode::Single) {
        while (!_loaded.empty()) {
            Unload(*_loaded.back());
        }
    }
    _loaded.push_back(std::make_unique<Scene>(builder.Name, builder.BuildIndex, _nextHandle++));
    Scene& scene = *_loaded.back();
    // Marked loaded, and possibly active, before the builder runs, so code inside the builder can
    // find the scene by name or make it the active one.
    scene._loaded = true;
    if (mode == LoadSceneMode::Single || !_active) {
        _active = &scene;
    }
    bool failed = false;
    {
        Runtime::ConstructionScope scope(&scene);
        try {
            builder.Build(scene);
        } catch (const std::exception& e) {
            error = fmt::format("Scene '{0}' failed to build: {1}", scene.Name(), e.what());
            failed = true;
        } catch (...) {
            error = fmt::format("Scene '{0}' failed to build", scene.Name());
            failed = true;
        }
        if (failed) {
            scope.Abandon();
        }
    }
    if (failed) {
        Log::Error(error);
        // Tears down whatever the builder had created before it threw and takes the scene off the
        // list; its handle is not used again.
        Unload(scene);
        return nullptr;
    }
    return &scene;
}

void SceneManager::Unload(Scene& scene) {
    // Cleared first so that handlers running during the teardown cannot make this scene active or
    // queue another unload of it.
    scene._loaded = false;
    // OnDestroy handlers may create objects in this very scene (while it is active):
    // keep going until it is empty.
    // Last root first: each teardown then removes the vector's tail, not its head.
    while (scene.RootCount() > 0) {
        _runtime.TearDownObject(scene.Root(scene.RootCount() - 1));
    }
    // Looked up after the teardown, as handlers may have changed the list and an earlier iterator
    // would be invalid.
    auto it =
        std::find_if(_loaded.begin(), _loaded.end(), [&scene](const auto& s) { return s.get() == &scene; });
    if (_active == &scene) {
        _active = nullptr;
    }
    // Keeps the scene alive until the function returns, when neither the list nor _active refers
    // to it. The caller's reference is dead after that.
    std::unique_ptr<Scene> owned;
    if (it != _loaded.end()) {
        owned = std::move(*it);
        _loaded.erase(it);
    }
    // Falls back to the oldest scene left: with A, B and C loaded and B active, unloading B makes
    // A active.
    if (!_active && !_loaded.empty()) {
        _active = _loaded.front().get();
    }
}

// Goes from the newest scene to the oldest. The persistent scene loses its objects but stays
// itself, so PersistentScene remains valid as long as the manager.
void SceneManager::DestroyAll() {
    while (!_loaded.empty()) {
        Unload(*_loaded.back());
    }
    while (_persistent->RootCount() > 0) {
        _runtime.TearDownObject(_persistent->Root(_persistent->RootCount() - 1));
    }
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
    auto it =
        std::find_if(_loaded.begin(), _loaded.end(), [name](const auto& s) { return s->Name() == name; });
    return it == _loaded.end() ? nullptr : it->get();
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) const {
    auto it = std::find_if(_loaded.begin(), _loaded.end(),
                           [buildIndex](const auto& s) { return s->BuildIndex() == buildIndex; });
    return it == _loaded.end() ? nullptr : it->get();
}

// The persistent scene is tested apart because _loaded does not hold it.
Scene* SceneManager::GetSceneByHandle(int handle) const {
    if (_persistent->Handle() == handle) {
        return _persistent.get();
    }
    auto it = std::find_if(_loaded.begin(), _loaded.end(),
                           [handle](const auto& s) { return s->Handle() == handle; });
    return it == _loaded.end() ? nullptr : it->get();
}

Scene& SceneManager::GetActiveScene() const {
    return _active ? *_active : *_persistent;
}

bool SceneManager::SetActiveScene(Scene& scene) {
    // The persistent scene counts as loaded, so refusing it needs its own test.
    if (!scene.IsLoaded() || &scene == _persistent.get()) {
        Log::Error("SetActiveScene refused: '{0}' is not a loaded scene", scene.Name());
        return false;
    }
    _active = &scene;
    return true;
}

} // namespace Engine
