#include "battle/scenes/GameSceneBuilders.h"

#include "app/startup/GameEnterPoint.h"
#include "battle/buffs/BuffSpawner.h"
#include "battle/buffs/EnemyBuffApplier.h"
#include "battle/buffs/EnemyBuffManager.h"
#include "battle/buffs/TowerBuffEffects.h"
#include "battle/buffs/TowerBuffManager.h"
#include "battle/constructor/ConstructorAssets.h"
#include "battle/constructor/TowerConstructor.h"
#include "battle/context/GameContext.h"
#include "battle/fight/FightManager.h"
#include "battle/fight/WavesManager.h"
#include "battle/spawners/ActorsDeliverer.h"
#include "battle/spawners/RangePositions.h"
#include "battle/spawners/Spawner.h"
#include "battle/spawners/SpawnersLayout.h"
#include "battle/level/Level.h"
#include "battle/level/LevelEventAssets.h"
#include "battle/level/ShootingPointDrag.h"
#include "battle/levels/LevelsManager.h"
#include "battle/lootbox/LootBoxSpawner.h"
#include "battle/lootbox/LootBoxTemplate.h"
#include "battle/scenes/AimPointBuilder.h"
#include "battle/scenes/FightFlowBuilder.h"
#include "battle/scenes/TowerConstructorBuilder.h"
#include "battle/states/GameStatesManager.h"
#include "battle/tower/Tower.h"
#include "battle/tower/TowerEffectTemplates.h"
#include "battle/upgrades/UpgradeManager.h"
#include "combat/weapons/WeaponTemplates.h"
#include "core/flytweens/LootBoxReceivingAnimation.h"
#include "engine/camera/Camera.h"
#include "engine/log/Log.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/resources/Resources.h"
#include "engine/rig/RigBrain.h"
#include "engine/scenes/Scene.h"
#include "meta/lootbox/LootBoxManager.h"
#include "meta/map/MapProgressionManager.h"
#include "ui/contextmenu/ContextMenuTemplates.h"

#include <optional>
#include <vector>

namespace Corvane::Rampart::Core::Scenes {

namespace {

constexpr Engine::Color SkyColor{0.56f, 0.76f, 0.92f, 1.0f};
constexpr Engine::Color GroundColor{0.42f, 0.62f, 0.32f, 1.0f};
// The primitive plane is 10 × 10 metres; the ground reaches past the camera's view.
constexpr float GroundScale = 6.0f;
// World units: where buff crates start falling, and how far to each side of the middle.
constexpr float CrateDropHeight = 14.0f;
constexpr float CrateDropHalfWidth = 6.0f;
// Where the spawners and the deliverer of every level are laid out.
constexpr const char* SpawnersLayoutPath = "Fight/Spawners";

// The enemies' side: the spawners and the deliverer laid out under `parent`, and every
// spawner the layout makes, whatever its kind, given to the waves manager there.
Fighting::WavesManager& BuildWaves(Engine::SceneObject& parent) {
    Engine::SceneObject& object = Engine::SceneObject::Create("Waves", &parent);
    auto& waves = object.AddComponent<Fighting::WavesManager>();
    const std::optional<Fighting::SpawnersLayout> layout =
        Engine::Resources::LoadJson<Fighting::SpawnersLayout>(SpawnersLayoutPath);
    if (!layout) {
        // The level's check of its waves then names every group that cannot come.
        Engine::Log::Error("The level '{0}' has no spawners: the layout '{1}' is missing", parent.Name(),
                           SpawnersLayoutPath);
        return waves;
    }
    waves._actorsDeliverer = Fighting::BuildSpawners(object, *layout).Deliverer;
    std::vector<Fighting::Spawner*> spawners;
    object.GetComponentsInChildren(spawners, true);
    for (Fighting::Spawner* spawner : spawners) {
        waves._spawners.emplace_back(*spawner);
    }
    return waves;
}
// World units: loot boxes fall from a band high over the field in front of the tower,
// across the fight's width, and a counted box flies to the foot of the tower, where
// the fight's view has the loot-box bar.
constexpr Engine::Vector3 LootDropCentre{0.0f, 14.0f, 16.0f};
constexpr Engine::Vector3 LootDropRange{0.0f, 0.0f, 5.0f};
constexpr Engine::Vector3 LootReceivingPlace{0.0f, 1.0f, -3.0f};
// Units per second of a counted box's flight, and its curve's handles.
constexpr float LootFlightSpeed = 14.0f;
constexpr Engine::Vector3 LootFlightStartHandle{0.0f, 4.0f, 0.0f};
constexpr Engine::Vector3 LootFlightEndHandle{0.0f, 3.0f, 2.0f};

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
    context.LootBoxManager =
        Engine::SceneObject::Create("LootBoxManager", &contextObject).AddComponent<LootBox::LootBoxManager>();
    context.MapProgressionManager = Engine::SceneObject::Create("MapProgressionManager", &contextObject)
                                        .AddComponent<ProgressionMap::MapProgressionManager>();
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
    // Heard by the head-up display in the interface scene.
    level._levelLoadedGameEvent = LevelLoadedEvent();
    level._levelStageGameEvent = LevelStageEvent();

    // The build stage: the player's tower on the grid, the zones, the placer and the
    // build camera, tied together by the tower constructor that the level starts. The
    // grid's tile template is registered here too, so a level opens wherever the game's
    // code assets were not (a second call does nothing).
    Constructor::RegisterConstructorAssets();
    Constructor::TowerConstructor& constructor = BuildTowerConstructor(root);
    level._towerConstructor = constructor;
    level._tower = constructor._tower;
    // The menu over a tapped module of the tower: its sale and its upgrade.
    ::Rampart::UI::ContextMenu::BuildModuleContextMenu(root, constructor);

    // The tower's buffs, and the enemies' with their time-to-kill balance beside the
    // fight manager that holds them.
    Engine::SceneObject& buffs = Engine::SceneObject::Create("Buffs", &root);
    level._towerBuffManager = buffs.AddComponent<::Rampart::Battle::Buffs::TowerBuffManager>();
    level._towerBuffEffects = buffs.AddComponent<::Rampart::Battle::Buffs::TowerBuffEffects>();
    // Crates fall from a band high over the field in front of the tower.
    auto& crates = buffs.AddComponent<::Rampart::Battle::Buffs::BuffSpawner>();
    Engine::SceneObject& dropArea = Engine::SceneObject::Create("BuffDropArea", &buffs);
    dropArea.GetTransform().SetPosition({0.0f, CrateDropHeight, 0.0f});
    auto& dropPoints = dropArea.AddComponent<Fighting::Positions::RangePositions>();
    dropPoints._range = {CrateDropHalfWidth, 0.0f, 0.0f};
    crates._positionHolders.emplace_back(dropPoints);
    crates._container = Engine::Ref<Engine::Transform>(buffs.GetTransform());
    level._buffSpawner = crates;
    level._upgradeManager = buffs.AddComponent<::Rampart::Battle::Upgrades::UpgradeManager>();

    // The loot boxes' drops, their template registered here as the grid's tile is.
    LootBox::RegisterLootBoxTemplate();
    Engine::SceneObject& loot = Engine::SceneObject::Create("LootBoxes", &root);
    auto& lootSpawner = loot.AddComponent<LootBox::LootBoxSpawner>();
    lootSpawner._lootBoxBlueprint = Engine::Template{std::string(LootBox::LootBoxTemplateName)};
    lootSpawner._container = Engine::Ref<Engine::Transform>(loot.GetTransform());
    Engine::SceneObject& lootDropArea = Engine::SceneObject::Create("LootBoxDropArea", &loot);
    lootDropArea.GetTransform().SetPosition(LootDropCentre);
    auto& lootDropPoints = lootDropArea.AddComponent<Fighting::Positions::RangePositions>();
    lootDropPoints._range = LootDropRange;
    lootSpawner._positionHolders.emplace_back(lootDropPoints);
    Engine::SceneObject& lootReceiver = Engine::SceneObject::Create("LootBoxReceiver", &loot);
    lootReceiver.GetTransform().SetPosition(LootReceivingPlace);
    auto& receiving = lootReceiver.AddComponent<::Rampart::Core::FlyTweens::LootBoxReceivingAnimation>();
    receiving.SetSpeed(LootFlightSpeed);
    receiving.p2Offset = LootFlightStartHandle;
    receiving.p3Offset = LootFlightEndHandle;
    lootSpawner._receivingAnimation = receiving;
    level._lootBoxSpawner = lootSpawner;

    // The projectiles and hit effects of every weapon, pooled with the level: the fight
    // takes its shots from here without making any.
    ::Rampart::Combat::Weapons::CreateAmmoPools(Engine::SceneObject::Create("AmmoPools", &root));
    ::Rampart::Battle::Tower::CreateTowerEffectPools(Engine::SceneObject::Create("TowerEffectPools", &root));

    Engine::SceneObject& fight = Engine::SceneObject::Create("FightManager", &root);
    auto& fightManager = fight.AddComponent<Fighting::FightManager>();
    fightManager._tower = level._tower;
    fightManager._enemyBuffManager = fight.AddComponent<::Rampart::Battle::Buffs::EnemyBuffManager>();
    fightManager._enemyBuffApplier = fight.AddComponent<::Rampart::Battle::Buffs::EnemyBuffApplier>();
    fightManager._wavesManager = BuildWaves(root);
    level._fightManager = fightManager;

    // The player's dragged aim point: the tower's manual guns fire at it, and the fight
    // manager places it for the fight and switches it off at the end.
    Fighting::ShootingTarget::ShootingPointDrag& aimPoint = BuildAimPoint(root);
    constructor._tower->_shootingPoint = aimPoint;
    fightManager._shootingPointDrag = aimPoint;

    // The fight camera, the transition's end, the opening cut scene and the buff crates.
    BuildFightFlow(root, level);
    return level;
}

void BuildLevelScene(Engine::Scene& scene) {
    BuildLevel(scene.Name());
}

} // namespace Corvane::Rampart::Core::Scenes
