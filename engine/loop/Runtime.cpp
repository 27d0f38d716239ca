#include "engine/loop/Runtime.h"

#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/log/Log.h"
#include "engine/objects/CallbackGuard.h"
#include "engine/objects/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scenes/Scene.h"
#include "engine/scenes/SceneManager.h"
#include "engine/scenes/TemplateRegistry.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace Engine {
namespace {

Runtime* s_current = nullptr;

// Index of each per-frame list in `_lists`, matching the callback bits.
constexpr int UpdateList = 0;
constexpr int FixedUpdateList = 1;
constexpr int LateUpdateList = 2;
constexpr uint8_t ListBits[3] = {CallsUpdate, CallsFixedUpdate, CallsLateUpdate};

// Calls `call` on every component of a per-frame list. One `try` spans the whole
// walk, so nothing is set up per component and each call is a plain virtual call; a
// throw is logged as GuardedCall logs it and the walk resumes at the next component,
// so the exception ends only the call that threw.
template <class Call>
void CallEach(const std::vector<Component*>& components, const char* callback, Call call) noexcept {
    // Joins wait for the next frame and a leave only nulls its entry, so the list
    // keeps its buffer and size while it is walked. Both are read once, so that they
    // stay in registers: the compiler cannot tell that a call leaves the vector alone
    // and would load them again after every call.
    Component* const* const entries = components.data();
    const size_t count = components.size();
    size_t next = 0;
    // Kept apart from the list: a component that leaves the loop and then throws has
    // nulled its own entry by the time the exception is caught.
    Component* current = nullptr;
    while (next < count) {
        try {
            for (; next < count; ++next) {
                current = entries[next];
                if (current) {
                    call(*current);
                }
            }
        } catch (...) {
            LogCallbackException(*current, callback, std::current_exception());
            ++next;
        }
    }
    assert(components.data() == entries && components.size() == count &&
           "a per-frame list changed shape while it was walked");
}

} // namespace

Runtime::Runtime(RuntimeSettings settings) : _previous(s_current), _settings(settings) {
    _clock.FixedDeltaTime = settings.FixedDeltaTime;
    s_current = this;
    _previousInput = Input::Installed();
    _input = std::make_unique<InputState>();
    Input::Install(_input.get());
    _routines = std::make_unique<RoutineScheduler>(_clock);
    _templates = std::make_unique<TemplateRegistry>();
    _scenes = std::make_unique<SceneManager>(*this);
    for (auto& list : _lists) {
        list.reserve(256);
    }
    _joining.reserve(256);
    _joiningWork.reserve(256);
    _destroyQueue.reserve(64);
    _destroyWork.reserve(64);
    // The first fixed-step hook, so that the step's contacts are known to every later one.
    AddFrameHook(FramePhase::FixedStep, [this] {
        if (_physics) {
            _physics->Simulate(_clock.FixedDeltaTime);
        }
    });
}

Runtime::~Runtime() {
    if (!_shutDown) {
        _scenes->DestroyAll();
        FlushDestroys();
        _routines->StopAll();
    }
    _scenes.reset();
    _physics.reset();
    _templates.reset();
    _routines.reset();
    _input.reset();
    Input::Install(_previousInput);
    s_current = _previous;
}

Runtime& Runtime::Current() {
    assert(s_current && "no engine is running: construct an Engine::Runtime first");
    if (!s_current) {
        throw std::logic_error("no engine is running: construct an Engine::Runtime first");
    }
    return *s_current;
}

PhysicsWorld& Runtime::Physics() {
    if (!_physics) {
        _physics = std::make_unique<PhysicsWorld>(PhysicsSettings::Load());
    }
    return *_physics;
}

bool Runtime::HasCurrent() {
    return s_current != nullptr;
}

void Runtime::Step(float realDeltaSeconds) {
    if (!std::isfinite(realDeltaSeconds) || realDeltaSeconds < 0.0f) {
        Log::Error("Frame delta {0} refused: it must be finite and not negative; stepping 0",
                   realDeltaSeconds);
        realDeltaSeconds = 0.0f;
    }
    _clock.BeginFrame(realDeltaSeconds);
    _input->BeginFrame();
    _scenes->ProcessOperations();
    RunDelayedDestroys();
    StartJoined();
    RunHooks(FramePhase::Input);

    // A small tolerance keeps a frame delta equal to the fixed step from losing a
    // step to rounding.
    const double fixedStep = _clock.FixedDeltaTime;
    _fixedAccumulator += _clock.DeltaTime;
    int steps = 0;
    while (_fixedAccumulator + 1e-7 >= fixedStep && steps < _settings.MaxFixedStepsPerFrame) {
        _clock.InFixedStep = true;
        RunHooks(FramePhase::FixedStep);
        CallEach(_lists[FixedUpdateList], "FixedUpdate",
                 [](Component& component) { component.FixedUpdate(); });
        _clock.InFixedStep = false;
        _fixedAccumulator -= fixedStep;
        _clock.FixedTime += fixedStep;
        ++steps;
    }
    _fixedAccumulator = std::clamp(_fixedAccumulator, 0.0, fixedStep);

    CallEach(_lists[UpdateList], "Update", [](Component& component) { component.Update(); });
    _routines->Tick();
    CallEach(_lists[LateUpdateList], "LateUpdate", [](Component& component) { component.LateUpdate(); });
    RunHooks(FramePhase::Tweens);
    RunHooks(FramePhase::UI);
    RunHooks(FramePhase::Render);
    // End-of-frame routines run before the flush, so whatever they destroy is gone
    // by the next frame too.
    _routines->TickEndOfFrame();
    FlushDestroys();
    CompactLists();
}

void Runtime::StartJoined() {
    _joiningWork.swap(_joining);
    for (const Ref<Component>& ref : _joiningWork) {
        Component* component = ref.Get();
        if (!component) {
            continue;
        }
        component->_joinPending = false;
        if (!component->_enableCalled) {
            continue;
        }
        if (!component->_started) {
            component->_started = true;
            GuardedCall(*component, "Start", [component] { component->Start(); });
            if (!component->_enableCalled) {
                continue;
            }
        }
        for (int list = 0; list < 3; ++list) {
            if ((component->_callbacks & ListBits[list]) && component->_listIndex[list] < 0) {
                component->_listIndex[list] = static_cast<int>(_lists[list].size());
                _lists[list].push_back(component);
            }
        }
    }
    _joiningWork.clear();
}

void Runtime::JoinLoop(Component& component) {
    if (component._joinPending) {
        return;
    }
    component._joinPending = true;
    _joining.emplace_back(component);
}

void Runtime::LeaveLoop(Component& component) {
    for (int list = 0; list < 3; ++list) {
        int index = component._listIndex[list];
        if (index >= 0) {
            _lists[list][static_cast<size_t>(index)] = nullptr;
            component._listIndex[list] = -1;
            _listsDirty = true;
        }
    }
}

void Runtime::CompactLists() {
    if (!_listsDirty) {
        return;
    }
    _listsDirty = false;
    for (int list = 0; list < 3; ++list) {
        std::vector<Component*>& components = _lists[list];
        size_t kept = 0;
        for (Component* component : components) {
            if (component) {
                component->_listIndex[list] = static_cast<int>(kept);
                components[kept++] = component;
            }
        }
        components.resize(kept);
    }
}

void Runtime::QueueDestroy(Object& object) {
    _destroyQueue.emplace_back(&object);
}

void Runtime::QueueDelayedDestroy(Object& object, float delaySeconds) {
    _delayedDestroys.push_back({Ref<Object>(&object), _clock.ScaledTime + delaySeconds});
}

void Runtime::RunDelayedDestroys() {
    if (_delayedDestroys.empty()) {
        return;
    }
    const double now = _clock.ScaledTime;
    std::erase_if(_delayedDestroys, [now](DelayedDestroy& entry) {
        Object* target = entry.Target.Get();
        if (!target) {
            return true;
        }
        if (entry.Due > now) {
            return false;
        }
        Object::Destroy(*target);
        return true;
    });
}

void Runtime::FlushDestroys() {
    while (!_destroyQueue.empty()) {
        _destroyWork.swap(_destroyQueue);
        for (const Ref<Object>& ref : _destroyWork) {
            if (Object* object = ref.Get()) {
                TearDown(*object);
            }
        }
        _destroyWork.clear();
    }
}

void Runtime::TearDown(Object& object) {
    if (auto* sceneObject = dynamic_cast<SceneObject*>(&object)) {
        TearDownObject(*sceneObject);
    } else if (auto* component = dynamic_cast<Component*>(&object)) {
        TearDownComponent(*component);
    }
}

void Runtime::TearDownObject(SceneObject& object) {
    object.VisitHierarchy([](SceneObject& node) {
        node._tearingDown = true;
        node._destroying = true;
        return true;
    });
    // OnDisable over the whole subtree, then OnDestroy, parents before children.
    object.RefreshActiveInHierarchy();
    std::vector<Ref<Component>> woken;
    object.VisitHierarchy([&woken](SceneObject& node) {
        for (const auto& component : node._components) {
            if (component->_awoken) {
                woken.emplace_back(component.get());
            }
        }
        return true;
    });
    for (const Ref<Component>& ref : woken) {
        if (Component* component = ref.Get()) {
            if (component->_routineCount > 0) {
                _routines->StopOwnedBy(*component);
            }
            GuardedCall(*component, "OnDestroy", [component] { component->OnDestroy(); });
        }
    }
    // Every Ref into the subtree reads as empty before any destructor runs.
    object.VisitHierarchy([](SceneObject& node) {
        for (const auto& component : node._components) {
            component->Retire();
        }
        node.Retire();
        return true;
    });
    std::unique_ptr<SceneObject> owned = object.DetachFromContainer();
    owned.reset();
}

void Runtime::TearDownComponent(Component& component) {
    // Object::Destroy refuses the Transform, so only other components come here.
    component.Deactivate();
    if (component._routineCount > 0) {
        _routines->StopOwnedBy(component);
    }
    if (component._awoken) {
        GuardedCall(component, "OnDestroy", [&component] { component.OnDestroy(); });
    }
    component.Retire();
    auto& components = component.GetSceneObject()._components;
    auto it = std::find_if(components.begin(), components.end(),
                           [&component](const auto& owned) { return owned.get() == &component; });
    if (it != components.end()) {
        std::unique_ptr<Component> owned = std::move(*it);
        components.erase(it);
    }
}

void Runtime::RegisterConstructed(SceneObject& object) {
    _constructed.emplace_back(&object);
}

Runtime::ConstructionScope::ConstructionScope(Scene* target) {
    Runtime& runtime = Current();
    _previousTarget = runtime._constructionTarget;
    _mark = runtime._constructed.size();
    if (target) {
        runtime._constructionTarget = target;
    }
    ++runtime._constructionDepth;
}

void Runtime::ConstructionScope::Abandon() {
    Runtime& runtime = Current();
    // Newest first, so children go before the parents they were built under.
    for (size_t i = runtime._constructed.size(); i > _mark; --i) {
        if (SceneObject* object = runtime._constructed[i - 1].Get()) {
            runtime.TearDownObject(*object);
        }
    }
    runtime._constructed.resize(_mark);
}

Runtime::ConstructionScope::~ConstructionScope() {
    Runtime& runtime = Current();
    runtime._constructionTarget = _previousTarget;
    if (--runtime._constructionDepth > 0) {
        return;
    }
    std::vector<Ref<SceneObject>> built;
    built.swap(runtime._constructed);
    // The roots of what was built: objects whose parent was not built with them.
    std::vector<Ref<SceneObject>> roots;
    for (const Ref<SceneObject>& ref : built) {
        SceneObject* object = ref.Get();
        if (object && (!object->_parent || !object->_parent->_underConstruction)) {
            roots.push_back(ref);
        }
    }
    for (const Ref<SceneObject>& ref : built) {
        if (SceneObject* object = ref.Get()) {
            object->_underConstruction = false;
        }
    }
    for (const Ref<SceneObject>& ref : roots) {
        if (SceneObject* object = ref.Get()) {
            object->RefreshActiveInHierarchy();
        }
    }
}

int Runtime::AddFrameHook(FramePhase phase, std::function<void()> hook) {
    int id = _nextHookId++;
    _hooks.push_back({id, phase, std::move(hook)});
    return id;
}

void Runtime::RemoveFrameHook(int id) {
    for (Hook& hook : _hooks) {
        if (hook.Id == id) {
            hook.Call = nullptr;
        }
    }
}

void Runtime::RunHooks(FramePhase phase) {
    // Hooks are engine pieces, added and removed outside the frame; a removed one
    // stays as an empty entry so the walk never sees the list move.
    for (size_t i = 0; i < _hooks.size(); ++i) {
        if (_hooks[i].Phase == phase && _hooks[i].Call) {
            try {
                _hooks[i].Call();
            } catch (...) {
                Log::Exception("frame hook", std::current_exception());
            }
        }
    }
}

void Runtime::ForEachLiveComponent(const std::function<void(Component&)>& call) {
    std::vector<Ref<Component>> live;
    auto collect = [&live](const Scene& scene) {
        for (int i = 0; i < scene.RootCount(); ++i) {
            scene.Root(i).VisitHierarchy([&live](SceneObject& node) {
                for (const auto& component : node._components) {
                    if (component->_awoken) {
                        live.emplace_back(component.get());
                    }
                }
                return true;
            });
        }
    };
    for (int i = 0; i < _scenes->SceneCount(); ++i) {
        collect(_scenes->GetSceneAt(i));
    }
    collect(_scenes->PersistentScene());
    for (const Ref<Component>& ref : live) {
        if (Component* component = ref.Get()) {
            call(*component);
        }
    }
}

void Runtime::SendApplicationPause(bool paused) {
    ForEachLiveComponent([paused](Component& component) {
        GuardedCall(component, "OnApplicationPause", [&] { component.OnApplicationPause(paused); });
    });
}

void Runtime::SendApplicationFocus(bool focused) {
    ForEachLiveComponent([focused](Component& component) {
        GuardedCall(component, "OnApplicationFocus", [&] { component.OnApplicationFocus(focused); });
    });
}

void Runtime::Shutdown() {
    if (_shutDown) {
        return;
    }
    ForEachLiveComponent([](Component& component) {
        GuardedCall(component, "OnApplicationQuit", [&] { component.OnApplicationQuit(); });
    });
    _scenes->DestroyAll();
    FlushDestroys();
    _routines->StopAll();
    _shutDown = true;
}

} // namespace Engine
