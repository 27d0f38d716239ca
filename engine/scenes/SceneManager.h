#pragma once
// `SceneManager`: the registry of scene builders and the list of loaded scenes.
//
// Loads and unloads are asynchronous as the game expects of its engine: the call
// returns an operation at once, and the work happens at the start of a later frame
// (the frame after the request), so a routine awaiting the operation resumes then.
// A single-mode load first unloads every loaded scene; an additive load keeps
// them. The first scene loaded becomes the active one; new objects created outside
// a builder go to the active scene. The persistent scene holds objects kept across
// loads; it is not in the loaded list and is never unloaded.

#include "engine/routines/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Scene;
class Runtime;

enum class LoadSceneMode { Single, Additive };

// Fills a freshly created scene with its objects.
using SceneBuilder = std::function<void(Scene& scene)>;

class SceneOperation {
public:
    SceneOperation() = default;

    bool IsDone() const { return !_state || _state->Done; }
    // True once done without an error: the scene was found and built / unloaded.
    bool Succeeded() const { return _state && _state->Done && _state->Error.empty(); }
    // Why it failed; empty while running or after success.
    const std::string& Error() const;
    // 0 while waiting, 1 when done.
    float Progress() const { return IsDone() ? 1.0f : 0.0f; }
    // The loaded scene's handle (0 when not loaded).
    int SceneHandle() const { return _state ? _state->SceneHandle : 0; }

    // `co_await operation` inside a routine resumes once it is done.
    WaitForCondition operator co_await() const;

private:
    friend class SceneManager;
    struct State {
        bool Done = false;
        std::string Error;
        int SceneHandle = 0;
    };
    std::shared_ptr<State> _state;
};

class SceneManager {
public:
    explicit SceneManager(Runtime& runtime);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // The running engine's scene manager.
    static SceneManager& Get();

    // A name or build index registered twice is refused (logged, returns false).
    bool RegisterScene(std::string name, int buildIndex, SceneBuilder builder);
    bool IsRegistered(std::string_view name) const;
    bool IsRegistered(int buildIndex) const;
    // The number of registered scenes, the build's scene count.
    int SceneCountInBuild() const { return static_cast<int>(_builders.size()); }

    SceneOperation LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    SceneOperation LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    SceneOperation UnloadSceneAsync(Scene& scene);
    SceneOperation UnloadSceneAsync(std::string_view name);
    SceneOperation UnloadSceneAsync(int buildIndex);

    // Loads at once, outside the frame: only for the engine's first scene at boot
    // and for tests. Returns the scene, or null when the name is unknown.
    Scene* LoadSceneNow(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);

    // Loaded scenes in load order (the persistent scene is not among them).
    int SceneCount() const { return static_cast<int>(_loaded.size()); }
    Scene& GetSceneAt(int index) const { return *_loaded[static_cast<size_t>(index)]; }
    Scene* GetSceneByName(std::string_view name) const;
    Scene* GetSceneByBuildIndex(int buildIndex) const;
    Scene* GetSceneByHandle(int handle) const;

    // The active scene; the persistent scene when nothing is loaded.
    Scene& GetActiveScene() const;
    // Refused (false) for a scene that is not loaded.
    bool SetActiveScene(Scene& scene);

    Scene& PersistentScene() const { return *_persistent; }

    // Runs the operations asked for before this frame. Called by the runtime.
    void ProcessOperations();
    // Tears every scene down, the persistent one last. Called by the runtime.
    void DestroyAll();

private:
    struct Builder {
        std::string Name;
        int BuildIndex;
        SceneBuilder Build;
    };
    struct Pending {
        enum class Kind { Load, Unload } Type = Kind::Load;
        size_t BuilderIndex = 0;
        LoadSceneMode Mode = LoadSceneMode::Single;
        int SceneHandle = 0;
        int64_t RequestedFrame = 0;
        std::shared_ptr<SceneOperation::State> State;
    };

    const Builder* FindBuilder(std::string_view name) const;
    const Builder* FindBuilder(int buildIndex) const;
    SceneOperation Queue(Pending pending);
    SceneOperation Failed(std::string error);
    Scene* Build(const Builder& builder, LoadSceneMode mode, std::string& error);
    void Unload(Scene& scene);

    Runtime& _runtime;
    // Declared before `_persistent`, whose handle the constructor takes from it.
    int _nextHandle = 1;
    std::vector<Builder> _builders;
    std::vector<std::unique_ptr<Scene>> _loaded;
    std::unique_ptr<Scene> _persistent;
    Scene* _active = nullptr;
    std::vector<Pending> _pending;
    std::vector<Pending> _pendingWork;
};

} // namespace Engine
