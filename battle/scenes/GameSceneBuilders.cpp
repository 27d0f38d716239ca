#include "battle/scenes/GameSceneBuilders.h"

#include "app/startup/GameEnterPoint.h"
#include "battle/constructor/ConstructorAssets.h"
#include "battle/constructor/ConstructorGrid.h"
#include "battle/constructor/ConstructorTileTemplate.h"
#include "battle/context/GameContext.h"
#include "battle/fight/FightManager.h"
#include "battle/level/Level.h"
#include "battle/levels/LevelsManager.h"
#include "battle/states/GameStatesManager.h"
#include "battle/tower/ConstructorConfig.h"
#include "battle/tower/Tower.h"
#include "engine/camera/Camera.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/Screen.h"
#include "engine/rig/RigBrain.h"
#include "engine/rig/VirtualCamera.h"
#include "engine/scenes/Scene.h"

#include <algorithm>
#include <cmath>

namespace Corvane::Rampart::Core::Scenes {

namespace {

constexpr Engine::Color SkyColor{0.56f, 0.76f, 0.92f, 1.0f};
constexpr Engine::Color GroundColor{0.42f, 0.62f, 0.32f, 1.0f};
// The primitive plane is 10 × 10 metres; the ground reaches past the camera's view.
constexpr float GroundScale = 6.0f;
// Metres of free view beside the build grid on each side of the portrait picture, so
// that a tile stays about 60 pixels wide at 540 × 960.
constexpr float ViewMargin = 0.75f;
// Above the default virtual camera, so the level's view wins over any camera of the game
// scene.
constexpr int LevelViewPriority = 20;

// The build grid stands upright: its rows rise along the world's up axis and its columns
// run along the world's depth, x toward −z; its tiles face −x, where the view stands.
Engine::Quaternion UprightGrid() {
    return Engine::Quaternion::LookRotation(Engine::Vector3::Up(), Engine::Vector3::Left());
}

// The view of the whole grid from in front of it, level and centred, as far off as the
// portrait picture needs to hold every column and row with the margin around them.
void PlaceLevelView(Engine::VirtualCamera& view, const Constructor::ConstructorGrid& grid) {
    const auto& settings = grid.Settings();
    const Engine::Vector2 step = settings.TileSize + settings.TileGaps;
    const float halfWidth = (step.x * static_cast<float>(settings.Size.x - 1) + settings.TileSize.x) / 2.0f;
    const float halfHeight = (step.y * static_cast<float>(settings.Size.y - 1) + settings.TileSize.y) / 2.0f;
    const Engine::Vector3 centre =
        (grid.GetTilePosition(0, 0) + grid.GetTilePosition(settings.Size.x - 1, settings.Size.y - 1)) * 0.5f;
    const float aspect = static_cast<float>(Engine::Screen::ReferenceWidth) /
                         static_cast<float>(Engine::Screen::ReferenceHeight);
    const float tanHalfFov = std::tan(view.Lens.FieldOfView * 0.5f * Engine::Mathf::Deg2Rad);
    const float distance =
        std::max((halfWidth + ViewMargin) / (tanHalfFov * aspect), (halfHeight + ViewMargin) / tanHalfFov);
    view.GetTransform().SetPosition(centre + Engine::Vector3::Left() * distance);
    view.GetTransform().SetRotation(
        Engine::Quaternion::LookRotation(Engine::Vector3::Right(), Engine::Vector3::Up()));
}

} // namespace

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
    // Until a level's virtual camera takes over, it looks down on the building ground
    // from behind and above, as the build screen does.
    Engine::SceneObject& camera = Engine::SceneObject::Create("Main Camera");
    camera.SetTag(Engine::Camera::MainCameraTag);
    camera.GetTransform().SetPosition({0.0f, 9.0f, -16.0f});
    camera.GetTransform().SetRotation(Engine::Quaternion::Euler(25.0f, 0.0f, 0.0f));
    auto& view = camera.AddComponent<Engine::Camera>();
    view.SetClearFlags(Engine::CameraClearFlags::SolidColor);
    view.SetBackgroundColor(SkyColor);
    camera.AddComponent<Engine::RigBrain>();
}

void BuildEnvironmentScene(Engine::Scene&) {
    // The ground the towers stand on.
    Engine::SceneObject& ground = Engine::PrimitiveMeshes::CreatePrimitive(Engine::PrimitiveType::Plane);
    ground.SetName("Ground");
    ground.GetTransform().SetLocalScale({GroundScale, 1.0f, GroundScale});
    ground.GetComponent<Engine::MeshRenderer>()->SetSharedMaterial(
        std::make_shared<Engine::Material>("Ground", GroundColor));
}

Level& BuildLevel(const std::string& name) {
    Engine::SceneObject& root = Engine::SceneObject::Create(name);
    Level& level = root.AddComponent<Level>();
    Engine::SceneObject& towerObject = Engine::SceneObject::Create("Tower", &root);
    level._tower = towerObject.AddComponent<::Rampart::Battle::Tower::Tower>();

    // The tower is built on this grid; the tower constructor places the core and the
    // saved tower on it. Its tile template is the build stage's: registered here too, so
    // a level opens wherever the game's code assets were not (a second call does nothing).
    Constructor::RegisterConstructorAssets();
    Engine::SceneObject& gridObject = Engine::SceneObject::Create("ConstructorGrid", &root);
    gridObject.GetTransform().SetRotation(UprightGrid());
    auto& grid = gridObject.AddComponent<Constructor::ConstructorGrid>();
    grid._tileBlueprint = Engine::Template{std::string(Constructor::ConstructorTileTemplateName)};
    grid.Init(::Rampart::Battle::Tower::ConstructorConfig::Instance().GridSettings);

    Engine::SceneObject& fight = Engine::SceneObject::Create("FightManager", &root);
    auto& fightManager = fight.AddComponent<Fighting::FightManager>();
    fightManager._tower = level._tower;
    level._fightManager = fightManager;

    // The game scene's main camera shows it through its rig brain.
    Engine::SceneObject& viewObject = Engine::SceneObject::Create("Level View", &root);
    auto& view = viewObject.AddComponent<Engine::VirtualCamera>();
    view.Priority = LevelViewPriority;
    PlaceLevelView(view, grid);
    return level;
}

void BuildLevelScene(Engine::Scene& scene) {
    BuildLevel(scene.Name());
}

} // namespace Corvane::Rampart::Core::Scenes
