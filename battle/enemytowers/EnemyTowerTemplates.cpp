/*
 * Builds the four kinds of enemy tower in code and gives the template registry one builder for
 * each. BuildEnemy makes the root with its tower, patrol and path movement, adds the actor that
 * refers to them, then the aim point, the base and the modules. The order matters: the base yields
 * the height the modules stand on, and Setup comes last because it gathers and pairs the modules
 * it finds among the children. Layouts are written in tiles and become positions through the build
 * grid's step, which the chassis uses too.
 */
#include "battle/enemytowers/EnemyTowerTemplates.h"

#include "battle/constructor/ConstructorBlock.h"
#include "battle/enemytowers/AssaultTower.h"
#include "battle/enemytowers/Boss.h"
#include "battle/enemytowers/MiniBoss.h"
#include "battle/enemytowers/MoneyTower.h"
#include "battle/level/EnemyShootingPoint.h"
#include "battle/level/RangeShootingPoint.h"
#include "battle/tower/BlockType.h"
#include "battle/tower/ConstructorConfig.h"
#include "battle/tower/Tower.h"
#include "battle/tower/TowerPart.h"
#include "battle/tower/TowerPartTemplates.h"
#include "combat/damage/Team.h"
#include "combat/movement/MovementByPath.h"
#include "combat/movement/Patrolling.h"
#include "combat/props/ObjectsToggle.h"
#include "core/visuals/TeamMaterials.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/scenes/TemplateRegistry.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <type_traits>

namespace Rampart::Combat::EnemyTowers {
namespace {

using Battle::Tower::BlockType;
using Engine::SceneObject;
using Engine::Vector3;
using PatrolType = Movement::Patrolling::PatrolType;

// One module of a layout: its kind and its root tile, columns toward −z, rows up.
struct Slot {
    // A layout is a list of these. Column 0 is centred on the root's origin and column 2 stands
    // two tile steps toward −z; row 0 rests on the base, or on the ground when there is none.
    BlockType Type;
    int Column;
    int Row;
};

// How a kind moves and aims, as its editor values would say.
struct Motion {
    // Goes into the path movement's _speed unchanged.
    float Speed;
    PatrolType Patrol;
};

// AtPlayer and InRange each add an aim point of their own type to the tower; None adds no object
// and leaves the tower's shooting point unset.
enum class Aim { AtPlayer, InRange, None };

// The wheels' radius also sets the deck height: 2 × 0.42 = 0.84, so the modules of a tower on
// wheels start level with the tyres' top.
constexpr float WheelRadius = 0.42f;
constexpr float ChassisHeight = 0.18f;

// Position, rotation and scale are local to `parent`, so a piece moves with the wheel or root that
// holds it. The scale applies along the shape's own axes, before the rotation: a cylinder's second
// component stays its thickness however it is turned.
SceneObject& Piece(SceneObject& parent, Engine::PrimitiveType shape, const char* name, Vector3 position,
                   Vector3 scale, const std::shared_ptr<Engine::Material>& material,
                   Engine::Quaternion rotation = Engine::Quaternion::Identity()) {
    SceneObject& piece = Engine::PrimitiveMeshes::CreatePrimitive(shape, &parent);
    piece.SetName(name);
    piece.GetTransform().SetLocalPosition(position);
    piece.GetTransform().SetLocalRotation(rotation);
    piece.GetTransform().SetLocalScale(scale);
    piece.GetComponent<Engine::MeshRenderer>()->SetSharedMaterial(material);
    return piece;
}

std::shared_ptr<Engine::Material> Steel() {
    return Core::Visuals::SharedMaterial("Materials/EnemyTowers/Steel",
                                         Engine::Color{0.46f, 0.48f, 0.52f, 1.0f});
}

// The lattice the modules stand on: the build grid's tile plus its gap.
Engine::Vector2 TileStep() {
    // Read at each call, so a tower is laid out by the settings in force when it is built. Modules
    // and chassis both measure with this step; a size of its own for either would let them drift
    // apart.
    const auto& grid = Battle::Tower::ConstructorConfig::Instance().GridSettings;
    return grid.TileSize + grid.TileGaps;
}

// Each module from its own template, placed on its tile above `groundY`, standing where
// its rule allows (the editor's placement).
void PlaceModules(SceneObject& root, std::initializer_list<Slot> layout, float groundY) {
    const Engine::Vector2 step = TileStep();
    for (const Slot& slot : layout) {
        SceneObject& module = Engine::Instantiate(
            Engine::Template{Battle::Tower::TowerPartTemplateName(slot.Type)}, &root, false);
        // Half a step lifts a module's centre so that its tile rests on `groundY`. With a step of
        // 1 and the deck at 0.84, row 0 is centred at 1.34 and row 1 at 2.34, while column 1 lies
        // at z = −1.
        module.GetTransform().SetLocalPosition(
            {0.0f, groundY + 0.5f * step.y + static_cast<float>(slot.Row) * step.y,
             -static_cast<float>(slot.Column) * step.x});
        // No one drags these modules into place, so the flag is set by hand. Parts without a
        // constructor block have no such flag and are passed over.
        if (auto* block = module.GetComponent<Battle::Tower::TowerPart>()->Constructor()) {
            block->InCorrectPos = true;
        }
    }
}

// A wheel seen face-on (its axle along x) and its wreck: the same tyre charred,
// squashed and fallen over.
Props::ObjectsToggle& AddWheel(SceneObject& root, float z) {
    // Made with the first wheel and held from then on, so all wheels share the two materials; a
    // change to one shows on each wheel.
    static const auto rubber = Core::Visuals::SharedMaterial("Materials/EnemyTowers/Rubber",
                                                             Engine::Color{0.09f, 0.09f, 0.10f, 1.0f});
    static const auto charred = Core::Visuals::SharedMaterial("Materials/EnemyTowers/Wreck",
                                                              Engine::Color{0.20f, 0.16f, 0.13f, 1.0f});
    // The cylinder's own axis is y; a quarter turn about z lays it along x, and the round face
    // then looks along x.
    const Engine::Quaternion axleAlongX = Engine::Quaternion::Euler(0.0f, 0.0f, 90.0f);
    const float diameter = 2.0f * WheelRadius;
    SceneObject& wheel = SceneObject::Create("Wheel", &root);
    // Raised by its radius, the wheel touches the ground at y = 0. Both looks hang under this
    // object, so the toggle can swap them without moving anything.
    wheel.GetTransform().SetLocalPosition({0.0f, WheelRadius, z});
    SceneObject& intact = SceneObject::Create("Intact", &wheel);
    Piece(intact, Engine::PrimitiveType::Cylinder, "Tyre", {}, {diameter, 0.2f, diameter}, rubber,
          axleAlongX);
    // Slightly thicker than the tyre (0.22 against 0.2) and shifted by 0.1 toward −x, so the hub
    // stands out of the tyre on that side instead of being buried in it.
    Piece(intact, Engine::PrimitiveType::Cylinder, "Hub", {-0.1f, 0.0f, 0.0f},
          {0.4f * diameter, 0.22f, 0.4f * diameter}, Steel(), axleAlongX);
    SceneObject& wreck = SceneObject::Create("Wrecked", &wheel);
    Piece(wreck, Engine::PrimitiveType::Cylinder, "Tyre", {0.0f, -0.5f * WheelRadius, 0.0f},
          {diameter * 1.1f, 0.2f, diameter * 0.5f}, charred, Engine::Quaternion::Euler(0.0f, 25.0f, 90.0f));
    auto& toggle = wheel.AddComponent<Props::ObjectsToggle>();
    toggle._onObject = intact;
    toggle._offObject = wreck;
    return toggle;
}

// The assault tower's chassis under `columns` columns, with a wheel under each end;
// returns the height its modules stand on.
float AddChassis(SceneObject& root, AssaultTower& actor, int columns) {
    const float step = TileStep().x;
    const float length = static_cast<float>(columns) * step;
    // The centre between the first and the last column: for two columns at 0 and −step it is −0.5
    // step. The length counts whole tiles, so the chassis reaches half a step past each outer
    // column's centre.
    const float middle = -0.5f * static_cast<float>(columns - 1) * step;
    const float deck = 2.0f * WheelRadius;
    // The slab hangs from the deck: its centre is at 0.84 − 0.09 = 0.75, which puts its top
    // exactly where the modules begin.
    Piece(root, Engine::PrimitiveType::Cube, "Chassis", {0.0f, deck - 0.5f * ChassisHeight, middle},
          {0.9f, ChassisHeight, length}, Steel());
    // Each wheel is set in by its radius, so its rim ends flush with the chassis. With two columns
    // and a step of 1, the length is 2, the middle −0.5, and the wheels stand at 0.08 and −1.08. A
    // step below 0.84 would make these two wheels overlap.
    for (const float z : {middle + 0.5f * length - WheelRadius, middle - 0.5f * length + WheelRadius}) {
        actor._wheels.emplace_back(AddWheel(root, z));
    }
    return deck;
}

// `base` may be null: the modules then stand at height 0. Otherwise it builds what lies beneath
// them and returns their height; it gets the actor as well, so that it can hand over parts such as
// the wheels.
template <class Actor>
SceneObject& BuildEnemy(std::string_view name, Aim aim, Motion motion,
                        const std::function<float(SceneObject&, Actor&)>& base,
                        std::initializer_list<Slot> layout) {
    SceneObject& root = SceneObject::Create(std::string(name));
    auto& tower = root.AddComponent<Battle::Tower::Tower>();
    tower._team = Damage::Team::Enemy;
    auto& patrol = root.AddComponent<Movement::Patrolling>();
    patrol._patrolType = motion.Patrol;
    auto& movement = root.AddComponent<Movement::MovementByPath>();
    movement._pathFinder = patrol;
    movement._speed = motion.Speed;
    // A tower slides: turning would show the viewer the modules' backs.
    movement._updateRotation = false;
    // Added after the tower, movement and patrol because it refers to all three. Without these
    // references Init has no tower to bring to life, and StartMove and SetPatrolPositions refuse.
    auto& actor = root.AddComponent<Actor>();
    actor._tower = tower;
    actor._movement = movement;
    actor._patrolling = patrol;

    if (aim != Aim::None) {
        SceneObject& point = SceneObject::Create("AimPoint", &root);
        if (aim == Aim::InRange) {
            auto& range =
                point.AddComponent<Corvane::Rampart::Core::Fighting::ShootingTarget::RangeShootingPoint>();
            tower._shootingPoint = range;
            // The assault tower's actor needs the range point as well as its tower does. The test
            // is made at compile time, so the other actor types need no `_shootingPoint` member.
            if constexpr (std::is_same_v<Actor, AssaultTower>) {
                actor._shootingPoint = range;
            }
        } else {
            tower._shootingPoint =
                point.AddComponent<Corvane::Rampart::Core::Fighting::ShootingTarget::EnemyShootingPoint>();
        }
    }
    PlaceModules(root, layout, base ? base(root, actor) : 0.0f);
    // Must follow PlaceModules: Setup takes the TowerParts already among the children and pairs
    // them where they stand, so a module added later would belong to no list.
    actor.Setup();
    return root;
}

void Register(std::string_view name, std::function<SceneObject&()> builder) {
    Engine::TemplateRegistry& registry = Engine::TemplateRegistry::Get();
    // The first builder under a name stays, which makes a repeated registration harmless.
    if (!registry.Has(name)) {
        registry.Register(std::string(name), std::move(builder));
    }
}

} // namespace

void RegisterEnemyTowerTemplates() {
    // The layouts instantiate module templates by name, so those have to be registered before an
    // enemy is built.
    Battle::Tower::RegisterTowerPartTemplates();
    Register(BossTemplateName, []() -> SceneObject& {
        // Column 0 is the origin, so the core in column 1 stands one step toward −z.
        return BuildEnemy<Boss>(BossTemplateName, Aim::AtPlayer, {1.0f, PatrolType::PingPong}, nullptr,
                                {{BlockType::Engine, 0, 0},
                                 {BlockType::Core, 1, 0},
                                 {BlockType::Engine, 2, 0},
                                 {BlockType::LinkingBlock, 0, 1},
                                 {BlockType::LinkingBlock, 1, 1},
                                 {BlockType::LinkingBlock, 2, 1},
                                 {BlockType::Missle, 0, 2},
                                 {BlockType::RailGun, 1, 2},
                                 {BlockType::Gun, 2, 2},
                                 {BlockType::Shield, 0, 3},
                                 {BlockType::AutoTurret, 2, 3}});
    });
    Register(MiniBossTemplateName, []() -> SceneObject& {
        // Two engines, so losing one does not demolish it; CheckDieState does that once both are
        // gone, unless the core or the last manual gun falls first.
        return BuildEnemy<MiniBoss>(MiniBossTemplateName, Aim::AtPlayer, {1.5f, PatrolType::PingPong},
                                    nullptr,
                                    {{BlockType::Engine, 0, 0},
                                     {BlockType::Core, 1, 0},
                                     {BlockType::Engine, 2, 0},
                                     {BlockType::Gun, 0, 1},
                                     {BlockType::Missle, 1, 1},
                                     {BlockType::Gun, 2, 1}});
    });
    Register(AssaultTowerTemplateName, []() -> SceneObject& {
        return BuildEnemy<AssaultTower>(
            AssaultTowerTemplateName, Aim::InRange, {2.0f, PatrolType::Once},
            [](SceneObject& root, AssaultTower& actor) { return AddChassis(root, actor, 2); },
            {{BlockType::Core, 0, 0},
             {BlockType::LinkingBlock, 1, 0},
             {BlockType::Gun, 0, 1},
             {BlockType::Gun, 1, 1},
             {BlockType::Shield, 0, 2}});
    });
    Register(MoneyTowerTemplateName, []() -> SceneObject& {
        // It has no gun and gets no aim point. The base's death test would demolish such a tower
        // at its first lost module, but MoneyTower overrides that test with an empty one.
        return BuildEnemy<MoneyTower>(MoneyTowerTemplateName, Aim::None, {1.0f, PatrolType::PingPong},
                                      nullptr,
                                      {{BlockType::MoneyBox, 0, 0},
                                       {BlockType::Core, 1, 0},
                                       {BlockType::LinkingBlock, 2, 0},
                                       {BlockType::MoneyBox, 3, 0},
                                       {BlockType::Shield, 1, 1},
                                       {BlockType::Shield, 2, 1}});
    });
}

} // namespace Rampart::Combat::EnemyTowers
