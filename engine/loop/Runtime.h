#pragma once
// `Runtime`: one running engine. It owns the frame clock, the scenes, the template
// registry, the routine scheduler and the per-frame call lists, and runs a frame:
//
//   input → scene loads/unloads asked for in earlier frames → due delayed destroys
//   → Start of newly enabled components → input hooks (pointer events on colliders)
//   → fixed steps (hooks, FixedUpdate) → Update
//   → routines → LateUpdate → tween, UI and render hooks → end-of-frame waits
//   → deferred destroys.
//
// The window backend steps it with real frame times; headless runs and tests step
// it with a fixed delta. Exactly one runtime is current at a time (the newest one
// constructed); the static facades (`Time`, `SceneManager::Get`, `Destroy`) use it.
// Main thread only.

#include "engine/objects/Ref.h"
#include "engine/time/Time.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class Component;
class InputState;
class PhysicsWorld;
class RoutineScheduler;
class Scene;
class SceneManager;
class SceneObject;
class TemplateRegistry;

struct RuntimeSettings {
    float FixedDeltaTime = 0.02f;
    // Fixed steps run per frame at most; time past that is dropped so that a slow
    // machine slows the game down instead of spiralling.
    int MaxFixedStepsPerFrame = 8;
};

// Where an engine piece (pointer events, physics, tweens, UI, renderer) plugs into
// the frame. Input hooks run once the frame's input is read and new components have
// started, before any fixed step or Update sees the frame.
enum class FramePhase { Input, FixedStep, Tweens, UI, Render };

class Runtime {
public:
    explicit Runtime(RuntimeSettings settings = {});
    // Tears everything down (OnDisable, OnDestroy on every object) without the
    // quit callbacks; call `Shutdown` first for an orderly quit.
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static bool HasCurrent();

    // Runs one frame that took `realDeltaSeconds` (>= 0) of real time.
    void Step(float realDeltaSeconds);

    // The application's pause, focus and quit, delivered to every live component.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    // OnApplicationQuit to every live component, then every scene is destroyed.
    void Shutdown();
    bool IsShutDown() const { return _shutDown; }

    // Asks the outer loop (the executable) to stop after this frame.
    void RequestQuit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }
    // Frames per second the windowed loop aims at; headless runs ignore it.
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

    FrameClock& Clock() { return _clock; }
    SceneManager& Scenes() { return *_scenes; }
    TemplateRegistry& Templates() { return *_templates; }
    RoutineScheduler& Routines() { return *_routines; }
    InputState& Input() { return *_input; }
    // This engine's physics world (engine/physics/Physics.h is the game's way in), made on
    // first use from the physics settings file, whose errors it throws (JsonError). It is
    // stepped in every fixed step before FixedUpdate, and outlives the scenes.
    PhysicsWorld& Physics();

    // Adds a call to a phase of every frame; the id removes it.
    int AddFrameHook(FramePhase phase, std::function<void()> hook);
    void RemoveFrameHook(int id);

    // Objects created while a scope is open (scene and template builders) stay
    // asleep until the outermost scope closes; then they wake, roots in creation
    // order, so that Awake sees the fields the builder set.
    class ConstructionScope {
    public:
        explicit ConstructionScope(Scene* target);
        ~ConstructionScope();
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;

        // Removes everything built in this scope so far, without callbacks (none of
        // it has woken): for a builder that failed half way.
        void Abandon();

    private:
        Scene* _previousTarget;
        size_t _mark;
    };

private:
    friend class Object;
    friend class Component;
    friend class SceneObject;
    friend class SceneManager;

    struct Hook {
        int Id;
        FramePhase Phase;
        std::function<void()> Call;
    };
    struct DelayedDestroy {
        Ref<Object> Target;
        double Due;
    };

    // Called by the object model.
    void QueueDestroy(Object& object);
    void QueueDelayedDestroy(Object& object, float delaySeconds);
    void JoinLoop(Component& component);
    void LeaveLoop(Component& component);
    void RegisterConstructed(SceneObject& object);
    Scene* ConstructionTarget() const { return _constructionTarget; }
    bool IsConstructing() const { return _constructionDepth > 0; }

    // Tears an object (with its subtree) or a component down now.
    void TearDown(Object& object);
    void TearDownObject(SceneObject& object);
    void TearDownComponent(Component& component);

    void RunHooks(FramePhase phase);
    void RunDelayedDestroys();
    void StartJoined();
    void FlushDestroys();
    void CompactLists();
    void ForEachLiveComponent(const std::function<void(Component&)>& call);

    Runtime* _previous;
    FrameClock _clock;
    RuntimeSettings _settings;
    double _fixedAccumulator = 0.0;
    int _targetFrameRate = 60;
    bool _quitRequested = false;
    bool _shutDown = false;

    std::unique_ptr<InputState> _input;
    InputState* _previousInput = nullptr;
    std::unique_ptr<RoutineScheduler> _routines;
    std::unique_ptr<TemplateRegistry> _templates;
    // Colliders and bodies leave the world as their objects go, so it goes after the scenes.
    std::unique_ptr<PhysicsWorld> _physics;
    std::unique_ptr<SceneManager> _scenes;

    // Update, fixed update and late update lists; a removed entry is null until the
    // end of the frame, so a list never changes shape while it is walked.
    std::vector<Component*> _lists[3];
    bool _listsDirty = false;
    std::vector<Ref<Component>> _joining;
    std::vector<Ref<Component>> _joiningWork;

    std::vector<Ref<Object>> _destroyQueue;
    std::vector<Ref<Object>> _destroyWork;
    std::vector<DelayedDestroy> _delayedDestroys;

    int _constructionDepth = 0;
    Scene* _constructionTarget = nullptr;
    std::vector<Ref<SceneObject>> _constructed;

    std::vector<Hook> _hooks;
    int _nextHookId = 1;
};

} // namespace Engine
