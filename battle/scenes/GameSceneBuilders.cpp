#include "battle/scenes/GameSceneBuilders.h"

#include "app/startup/GameEnterPoint.h"
#include "battle/context/GameContext.h"
#include "battle/level/Level.h"
#include "battle/levels/LevelsManager.h"
#include "battle/states/GameStatesManager.h"
#include "engine/camera/Camera.h"
#include "engine/objects/SceneObject.h"
#include "engine/rig/RigBrain.h"
#include "engine/scenes/Scene.h"

namespace Corvane::Rampart::Core::Scenes {

void BuildGameScene(Engine::Scene&) {
    // The entry point comes first among the roots: the game-scene loader starts the
    // first entry point it finds.
    Engine::SceneObject& entry = Engine::SceneObject::Create("GameEnterPoint");
    auto& enterPoint = entry.AddComponent<::Rampart::App::Startup::GameEnterPoint>();

    Engine::SceneObject& contextObject = Engine::SceneObject::Create("GameContext");
    auto& context = contextObject.AddComponent<Games::GameContext>();
    Engine::SceneObject& levelsObject = Engine::SceneObject::Create("LevelsManager", &contextObject);
    Engine::SceneObject& statesObject = Engine::SceneObject::Create("GameStatesManager", &contextObject);
    context.LevelsManager = levelsObject.AddComponent<Levels::LevelsManager>();
    context.GameStatesManager = statesObject.AddComponent<Umbra::Common::GameStatesManager>();
    enterPoint._gameContext = context;

    // The view of every level: the levels' virtual cameras steer it through its brain.
    Engine::SceneObject& camera = Engine::SceneObject::Create("Main Camera");
    camera.SetTag(Engine::Camera::MainCameraTag);
    camera.AddComponent<Engine::Camera>();
    camera.AddComponent<Engine::RigBrain>();
}

void BuildEnvironmentScene(Engine::Scene&) {
    // The ground the towers stand on; its look and size arrive with the renderer.
    Engine::SceneObject::Create("Ground");
}

void BuildLevelScene(Engine::Scene& scene) {
    Engine::SceneObject& root = Engine::SceneObject::Create(scene.Name());
    root.AddComponent<Level>();
}

} // namespace Corvane::Rampart::Core::Scenes
