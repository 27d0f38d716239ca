/*
 * Builds a fight for the benchmarks step by step and then reads how it is going, with one
 * EnemyFight carrying all the state between the steps. BuildFight must run first, since it fills
 * in the pools, the player's tower and the spawners that the later steps use. StartTower and the
 * spawning functions then add modules and actors to the lists in EnemyFight, and the counting
 * functions at the end walk those lists. A spawning step that lacks its spawner, config entry or
 * path returns without an error and adds nothing, so callers check the list sizes afterwards.
 */
#include "EnemyFightScene.h"

#include "app/gamestate/Player.h"
#include "battle/constructor/ConstructorAssets.h"
#include "battle/constructor/ConstructorBlock.h"
#include "battle/constructor/ConstructorGrid.h"
#include "battle/constructor/ConstructorTile.h"
#include "battle/constructor/ConstructorTileTemplate.h"
#include "battle/context/GameContext.h"
#include "battle/enemytowers/ConstructorEnemy.h"
#include "battle/enemytowers/EnemyTowerTemplates.h"
#include "battle/level/ShootingPointBase.h"
#include "battle/spawners/ActorsDeliverer.h"
#include "battle/spawners/AssaultTowerSpawner.h"
#include "battle/spawners/BossSpawner.h"
#include "battle/spawners/HelicopterSpawner.h"
#include "battle/spawners/MarauderSpawner.h"
#include "battle/spawners/MiniBossSpawner.h"
#include "battle/spawners/MoneyTowerSpawner.h"
#include "battle/tower/ConstructorConfig.h"
#include "battle/tower/ManualAttackingBlock.h"
#include "battle/tower/Tower.h"
#include "battle/tower/TowerEffectTemplates.h"
#include "battle/tower/TowerPart.h"
#include "battle/tower/TowerPartTemplates.h"
#include "combat/actors/ActorsConfig.h"
#include "combat/actors/DeliverHelicopterConfig.h"
#include "combat/ammo/AmmoHandler.h"
#include "combat/damage/DamageableLight.h"
#include "combat/enemies/DeliveryHelicopter.h"
#include "combat/enemies/EnemyTemplates.h"
#include "combat/enemies/Helicopter.h"
#include "combat/enemies/Marauder.h"
#include "combat/skydivers/Skydiver.h"
#include "combat/skydivers/SkydiverTemplate.h"
#include "combat/weapons/WeaponTemplates.h"
#include "core/pools/BulletPool.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/scenes/TemplateRegistry.h"

#include <algorithm>
#include <optional>
#include <string>

namespace Rampart::Bench {

namespace {

namespace Build = Corvane::Rampart::Core::Constructor;
namespace Fighting = Corvane::Rampart::Core::Fighting;
using Battle::Tower::TowerPart;
using Combat::Damage::DamageableLight;
using Combat::Enemies::DeliveryHelicopter;
using SpawnType = Corvane::Rampart::Core::Data::WaveConfig::SpawnType;

// Neither the context instance nor its visual service is checked for null, so a game context must
// be up before any step that builds or spawns.
Rampart::Core::Visuals::IVisualService& Visuals() {
    return *Corvane::Rampart::Core::Games::GameContext::Instance()->VisualService();
}

// The player's tower as the build stage leaves it and the fight starts it: on an
// upright grid of the build configuration, every tile open, on the player's object.
void BuildPlayerTower(EnemyFight& fight, std::span<const ModuleSpot> modules) {
    // Registered before anything below names a template: the grid's tile blueprint and the modules
    // are both given by template name.
    Build::RegisterConstructorAssets();
    Battle::Tower::RegisterTowerPartTemplates();
    Engine::SceneObject& gridObject = Engine::SceneObject::Create("Grid");
    // Points the grid's forward axis at world up and its own up axis at world left, which stands
    // it upright.
    gridObject.GetTransform().SetRotation(
        Engine::Quaternion::LookRotation(Engine::Vector3::Up(), Engine::Vector3::Left()));
    auto& grid = gridObject.AddComponent<Build::ConstructorGrid>();
    grid._tileBlueprint = Engine::Template{std::string(Build::ConstructorTileTemplateName)};
    grid.Init(Battle::Tower::ConstructorConfig::Instance().GridSettings);
    for (const Engine::Ref<Build::ConstructorTile>& tile : grid.Grid().GetAllTiles()) {
        tile->SetStatus(Build::TileStatus::Open);
    }

    Engine::SceneObject& towerObject = Engine::SceneObject::Create("Tower");
    towerObject.AddComponent<App::GameState::Player>();
    auto& tower = towerObject.AddComponent<Battle::Tower::Tower>();
    // The aim point is a child of the tower object, so it follows the tower, and it is in place
    // before Init.
    tower._shootingPoint = Engine::SceneObject::Create("Aim", &towerObject)
                               .AddComponent<Fighting::ShootingTarget::ShootingPointBase>();
    // The tower works with the fight's own buff holder, so the EnemyFight has to outlive the
    // scene.
    tower.Init(fight.Buffs);
    for (const ModuleSpot& spot : modules) {
        Engine::SceneObject& object = Engine::Instantiate(
            Engine::Template{Battle::Tower::TowerPartTemplateName(spot.Type)}, nullptr, false);
        TowerPart& part = *object.GetComponent<TowerPart>();
        part.Init(spot.Level, tower, Visuals());
        // Only a part the grid accepts is marked as correctly placed and registered. A refused
        // spot raises no error; it just leaves the tower one module short.
        if (grid.TryPlace(*part.Constructor(), spot.Column, spot.Row)) {
            part.Constructor()->InCorrectPos = true;
            tower.RegisterBlock(part);
        }
    }
    // Comes after the loop so that connections are worked out once, with every module in its
    // place.
    tower.UpdateConnectedTowerParts(true);
    fight.Tower = &tower;
}

// With no layout resource the spawners stay as they were, so later spawns that find them null add
// nothing. With one, all six spawners used here must have been built, since they are dereferenced
// unchecked.
void BuildSpawners(EnemyFight& fight) {
    const std::optional<Fighting::SpawnersLayout> layout =
        Engine::Resources::LoadJson<Fighting::SpawnersLayout>("Fight/Spawners");
    if (!layout) {
        return;
    }
    fight.Spawners = Fighting::BuildSpawners(Engine::SceneObject::Create("Level"), *layout);
    fight.Spawners.Helicopters->Init(nullptr, Visuals());
    fight.Spawners.Marauders->Init(nullptr, Visuals());
    // Unlike the helicopter and raider spawners, these four get the fight's buff holder. Their
    // death handlers share one counter, so TowerDeaths does not tell which kind died. The handlers
    // hold a reference to the fight, which must neither move nor end before them.
    for (Fighting::Spawner* towers :
         std::initializer_list<Fighting::Spawner*>{fight.Spawners.Bosses.Get(), fight.Spawners.MiniBosses.Get(),
                                                   fight.Spawners.AssaultTowers.Get(),
                                                   fight.Spawners.MoneyTowers.Get()}) {
        towers->Init(&fight.Buffs, Visuals());
        towers->ActorDied.Subscribe([&fight] { ++fight.TowerDeaths; });
    }
}

// Asks the spawner for an actor count times and keeps those that are a T; a null or another type
// is skipped. The list can therefore grow by less than count: 20 requests with 3 nulls add 17.
template <class T>
void Spawn(Fighting::Spawner* spawner, std::string_view config, SpawnType type, int count,
           std::vector<Engine::Ref<T>>& out) {
    const Combat::Actors::ActorConfig* entry = Combat::Actors::ActorsConfig::Instance().Find(config);
    if (!spawner || !entry) {
        return;
    }
    for (int i = 0; i < count; ++i) {
        if (auto* actor = dynamic_cast<T*>(spawner->Spawn(*entry, type))) {
            out.emplace_back(*actor);
        }
    }
}

// The arrival action of a shuttling transport: on to the other end. Two pointers, so
// that the action is kept inside its std::function and a turn allocates nothing.
struct ShuttleOn {
    Engine::Transform* To;
    Engine::Transform* From;
    // Runs on arrival at To and sends the transport to From, with the ends swapped for the next
    // leg. ShuttleOn{drop, home} flies it home carrying ShuttleOn{home, drop}, which sends it to
    // the drop again, and so on without end. Both transforms must outlive the transport.
    void operator()(DeliveryHelicopter& transport) const { transport.MoveToTarget(*From, ShuttleOn{From, To}); }
};

} // namespace

void BuildFight(EnemyFight& fight, std::span<const ModuleSpot> modules) {
    Combat::Enemies::RegisterEnemyTemplates();
    Combat::Skydivers::RegisterSkydiverTemplates();
    Combat::EnemyTowers::RegisterEnemyTowerTemplates();
    fight.Pools = &Engine::SceneObject::Create("Pools");
    Combat::Weapons::CreateAmmoPools(*fight.Pools);
    Battle::Tower::CreateTowerEffectPools(*fight.Pools);
    // Gathered once, after both creation calls; a pool added later would be missing from the
    // counts of InFlight.
    fight.Pools->GetComponentsInChildren(fight.ProjectilePools, true);
    BuildPlayerTower(fight, modules);
    BuildSpawners(fight);
}

// Needs the tower from BuildFight. Call it once per fight: a second call would list every module
// again, and DamageDealt would count its damage twice.
void StartTower(EnemyFight& fight) {
    Battle::Tower::Tower& tower = *fight.Tower;
    tower.PrepareForFight();
    tower.StartAttack();
    for (const Engine::Ref<TowerPart>& entry : tower.TowerParts()) {
        if (DamageableLight* module = entry ? entry->Damageable() : nullptr) {
            // The maximum goes up before the reset so that health refills to the new value and the
            // damage count starts at zero.
            module->SetMaxHp(EnduringHp);
            module->ResetHP();
            fight.Modules.push_back(module);
        }
    }
}

void SpawnHelicopters(EnemyFight& fight, int count, SpawnType type) {
    Spawn(fight.Spawners.Helicopters.Get(), "Helicopter", type, count, fight.Helicopters);
}

void SpawnRaiders(EnemyFight& fight, int count, SpawnType type) {
    Spawn(fight.Spawners.Marauders.Get(), "Marauder", type, count, fight.Raiders);
}

// Goes round the spawners: the skydiver is instantiated at the given position and initialised by
// hand, with its own copy of the config entry and the fight's death record and buff holder.
void SpawnSkydiver(EnemyFight& fight, Engine::Vector3 position) {
    const Combat::Actors::ActorConfig* entry = Combat::Actors::ActorsConfig::Instance().Find("Skydiver");
    if (!entry) {
        return;
    }
    Engine::SceneObject& object =
        Engine::Instantiate(Engine::Template{std::string(Combat::Skydivers::SkydiverTemplateName)}, position,
                            Engine::Quaternion::Identity());
    if (auto* skydiver = object.GetComponent<Combat::Skydivers::Skydiver>()) {
        skydiver->Init(fight.SkydiverDeaths, entry->GetCopy(), &fight.Buffs, Visuals(), nullptr);
        fight.Skydivers.emplace_back(*skydiver);
    }
}

void SpawnShuttlingTransport(EnemyFight& fight, std::size_t path, int aboard) {
    Fighting::ActorsDeliverer* deliverer = fight.Spawners.Deliverer.Get();
    Fighting::Spawner* unloader = fight.Spawners.Marauders.Get();
    // The order matters: the path index can be compared with the presets only once the deliverer
    // is known to exist.
    if (!deliverer || !unloader || !deliverer->_deliverHelicopterConfig ||
        path >= deliverer->_deliveryPathPresets.size()) {
        return;
    }
    const Fighting::ActorsDeliverer::DeliveryPathPreset& preset = deliverer->_deliveryPathPresets[path];
    Engine::Transform* home = preset.SpawnPoint.Get();
    Engine::Transform* drop = preset.TargetPoint.Get();
    if (!home || !drop) {
        return;
    }
    Engine::SceneObject& object =
        Engine::Instantiate(Engine::Template{deliverer->_deliverHelicopterConfig->Blueprint}, home->Position(),
                            Engine::Quaternion::Identity());
    auto* transport = object.GetComponent<DeliveryHelicopter>();
    if (!transport) {
        return;
    }
    Corvane::Rampart::Core::Data::WaveConfig::ActorGroup group;
    group.ActorConfig = Combat::Actors::ActorsConfig::Instance().FindEntry("Skydiver");
    group.Count = aboard;
    group.SpawnType = preset.SpawnType;
    transport->Init(*deliverer->_deliverHelicopterConfig, *unloader, group);
    // The first leg goes from home to the drop, so the action names the drop as the end reached
    // and home as the next one.
    transport->MoveToTarget(*drop, ShuttleOn{drop, home});
    fight.Transports.emplace_back(*transport);
}

// All four kinds share one list, in this order when every spawn succeeds. A failed spawn shifts
// the later ones forward, so an index does not reliably identify a kind.
void BuildEnemyTowers(EnemyFight& fight) {
    Spawn(fight.Spawners.Bosses.Get(), "Boss", SpawnType::BossLeft, 1, fight.Towers);
    Spawn(fight.Spawners.MiniBosses.Get(), "MiniBoss", SpawnType::MiniBossRight, 1, fight.Towers);
    Spawn(fight.Spawners.AssaultTowers.Get(), "AssaultTower", SpawnType::AssaultTowerRight, 1, fight.Towers);
    Spawn(fight.Spawners.MoneyTowers.Get(), "MoneyTower", SpawnType::MoneyTowerCenter, 1, fight.Towers);
}

// Call it once per enemy: a second call wipes the damage taken so far and lists the same hittables
// twice, doubling their share in EnemyDamage.
void Endure(EnemyFight& fight, Engine::SceneObject& enemy) {
    std::vector<DamageableLight*> hittables;
    enemy.GetComponentsInChildren(hittables, true);
    for (DamageableLight* hittable : hittables) {
        hittable->SetMaxHp(EnduringHp);
        hittable->ResetHP();
        fight.EnemyHittables.emplace_back(*hittable);
    }
}

// An empty key counts every pool. With 3 rockets and 5 bullets out, "BulletPool" gives 5 and an
// empty key 8. A pool whose CurrentPool is null is skipped.
int InFlight(const EnemyFight& fight, std::string_view key) {
    int out = 0;
    for (const Core::Pools::BulletPool* pool : fight.ProjectilePools) {
        if ((key.empty() || pool->PoolKey == key) && pool->CurrentPool()) {
            out += pool->CurrentPool()->InGameCount();
        }
    }
    return out;
}

// Sums the health now missing, not the hits taken: modules at 70 and 100 of 100 give 30. Callers
// read it before and after a run and subtract. Modules are not checked for null, so they must
// outlive the last read.
std::int64_t DamageDealt(const EnemyFight& fight) {
    std::int64_t damage = 0;
    for (const DamageableLight* module : fight.Modules) {
        damage += module->MaxHp() - module->HP();
    }
    return damage;
}

// A hittable that no longer exists adds nothing, so the total can fall when an enemy is removed.
std::int64_t EnemyDamage(const EnemyFight& fight) {
    std::int64_t damage = 0;
    for (const Engine::Ref<DamageableLight>& ref : fight.EnemyHittables) {
        if (const DamageableLight* hittable = ref.Get()) {
            damage += hittable->MaxHp() - hittable->HP();
        }
    }
    return damage;
}

namespace {

// A reference to an actor that is gone counts as not attacking, so a result below the list size
// means some actors are idle or gone.
template <class T, class Fights>
int CountAttacking(const std::vector<Engine::Ref<T>>& actors, Fights fights) {
    return static_cast<int>(std::count_if(actors.begin(), actors.end(), [&fights](const Engine::Ref<T>& ref) {
        const T* actor = ref.Get();
        return actor && fights(*actor);
    }));
}

} // namespace

int Attacking(const std::vector<Engine::Ref<Combat::Enemies::Helicopter>>& helicopters) {
    return CountAttacking(helicopters, [](const auto& actor) { return actor.IsAttacking(); });
}

int Attacking(const std::vector<Engine::Ref<Combat::Enemies::Marauder>>& raiders) {
    return CountAttacking(raiders, [](const auto& actor) { return actor.IsAttacking(); });
}

// Judged by state, so a skydiver in any state other than Attack counts as not fighting.
int Attacking(const std::vector<Engine::Ref<Combat::Skydivers::Skydiver>>& skydivers) {
    return CountAttacking(skydivers, [](const auto& actor) {
        return actor.CurrentState() == Combat::Skydivers::SkydiverStates::Attack;
    });
}

// Counts towers, not guns: one attacking gun is enough, and a tower with no guns does not count
// because any_of over an empty range is false. A tower with 2 of 3 guns attacking beside a gunless
// one gives 1.
int TowersFiring(const EnemyFight& fight) {
    return static_cast<int>(std::count_if(fight.Towers.begin(), fight.Towers.end(), [](const auto& ref) {
        const auto* enemy = ref.Get();
        if (!enemy) {
            return false;
        }
        const auto& guns = enemy->Tower()->ManualAttackingBlocks();
        return std::any_of(guns.begin(), guns.end(),
                           [](const auto& gun) { return gun && gun->IsAttacking(); });
    }));
}

} // namespace Rampart::Bench
