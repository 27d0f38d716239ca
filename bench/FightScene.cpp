/*
 * Sets up and steps the headless engine that the fight benchmarks time. The constructor opens the
 * preferences store and then creates the runtime. `Load` seeds the random source before the
 * scene's builder runs, so anything the builder draws from it repeats too. `WarmUp` must follow a
 * successful `Load`, since it steps whatever scene the runtime holds.
 */
#include "FightScene.h"

#include "battle/context/GameContext.h"
#include "battle/levels/LevelsManager.h"
#include "battle/states/GameStatesManager.h"
#include "engine/camera/Camera.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/scenes/Scene.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/Random.h"

#include <ctime>

namespace Rampart::Bench {

double ThreadCpuNs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    // Seconds and nanoseconds are joined into one count: 2 s and 500 ns give 2000000500.
    return static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
}

void BuildGameContext() {
    Engine::SceneObject& contextObject = Engine::SceneObject::Create("GameContext");
    auto& context = contextObject.AddComponent<Corvane::Rampart::Core::Games::GameContext>();
    context.LevelsManager = Engine::SceneObject::Create("LevelsManager", &contextObject)
                                .AddComponent<Corvane::Rampart::Core::Levels::LevelsManager>();
    context.GameStatesManager = Engine::SceneObject::Create("GameStatesManager", &contextObject)
                                    .AddComponent<Umbra::Common::GameStatesManager>();
    // Comes after both managers are assigned, so that `Init` finds them in place.
    context.Init();

    Engine::SceneObject& camera = Engine::SceneObject::Create("Main Camera");
    camera.SetTag(Engine::Camera::MainCameraTag);
    camera.GetTransform().SetPosition({-20.0f, 8.0f, 15.0f});
    camera.AddComponent<Engine::Camera>();
}

// A failed open leaves `_store` null and is reported later by `Load`. Members are destroyed in
// reverse order, so the runtime goes before the preferences and the store.
FightRun::FightRun() : _store(Engine::PrefsStore::TryOpenInMemory()) {
    // The levels manager reads the player's progress through the save system.
    if (_store) {
        _prefs = std::make_unique<Engine::ScopedPlayerPrefs>(*_store);
    }
    _runtime = std::make_unique<Engine::Runtime>();
}

bool FightRun::Load(benchmark::State& state, const std::function<void()>& build) {
    if (!_store) {
        state.SkipWithError("no in-memory preferences store");
        return false;
    }
    // The same fight every run.
    Engine::Random::InitState(FightSeed);
    bool built = false;
    _runtime->Scenes().RegisterScene("Fight", 0, [&build, &built](Engine::Scene&) {
        BuildGameContext();
        build();
        // Set last, so it is true only once both build steps have returned.
        built = true;
    });
    if (!_runtime->Scenes().LoadSceneNow("Fight") || !built) {
        state.SkipWithError("the fight scene did not load");
        return false;
    }
    return true;
}

void FightRun::WarmUp(int frames, float delta) {
    for (int frame = 0; frame < frames; ++frame) {
        _runtime->Step(delta);
    }
}

} // namespace Rampart::Bench
