/*
 * Builds the tower's modules as scene objects and registers one builder per kind. Registration
 * only stores the builders; when a module is made, `BuildModule` reads the kind's catalogue entry
 * and the build grid, puts the body, the input and the joints on the root, and calls `AddLevel`
 * once per level of the entry. `AddLevel` makes the intact and wrecked looks, then `AddBehaviour`
 * picks the fight class and adds its weapon, line or bubble. The footprint's centre and box are
 * worked out from the same grid for the hit colliders, the press box and the outline, so these
 * stay aligned.
 */
#include "battle/tower/TowerPartTemplates.h"

#include "app/input/ModuleInputHandler.h"
#include "battle/constructor/ConnectionsView.h"
#include "battle/constructor/ConnectorLooks.h"
#include "battle/constructor/ConnectorsHandler.h"
#include "battle/constructor/ConstructorBlock.h"
#include "battle/misc/CollidersHolder.h"
#include "battle/tower/AutoAttackingBlock.h"
#include "battle/tower/BattleFieldConfig.h"
#include "battle/tower/BlockConfig.h"
#include "battle/tower/BlockLook.h"
#include "battle/tower/ConstructorConfig.h"
#include "battle/tower/CoreBlock.h"
#include "battle/tower/Deflector.h"
#include "battle/tower/ManualAttackingBlock.h"
#include "battle/tower/MoneyBlock.h"
#include "battle/tower/PassiveBlock.h"
#include "battle/tower/ShieldBlock.h"
#include "battle/tower/ShieldDamageableEffect.h"
#include "battle/tower/TowerEffectTemplates.h"
#include "battle/tower/TowerHitEffect.h"
#include "battle/tower/TowerPart.h"
#include "battle/tower/TowerPartGameEvent.h"
#include "battle/tower/TrajectoryView.h"
#include "combat/damage/DamageableLight.h"
#include "combat/drag/DragObject.h"
#include "combat/props/PropTemplates.h"
#include "combat/props/Shield.h"
#include "combat/weapons/WeaponBehaviour.h"
#include "combat/weapons/WeaponTemplates.h"
#include "core/effects/LookAtTransform.h"
#include "core/effects/MeshOutline.h"
#include "core/effects/ScalePulse.h"
#include "core/motion/Rotatable.h"
#include "core/timers/MaterialSetter.h"
#include "core/visuals/TeamMaterials.h"
#include "core/visuals/VisualPreset.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/resources/Resources.h"
#include "engine/scenes/TemplateRegistry.h"

#include <array>
#include <cstddef>
#include <iterator>
#include <string_view>

namespace Rampart::Battle::Tower {
namespace {

namespace Build = Corvane::Rampart::Core::Constructor;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector2Int;
using Engine::Vector3;
using Side = Build::Connector::SideEnum;

// By BlockType's value: the kinds' names in the templates' and the entries' paths.
constexpr std::string_view KindNames[] = {
    "Gun",          "RailGun", "Missle",     "Shield", "LvlUp",     "SpeedUp",  "Core",
    "LinkingBlock", "Engine",  "AutoTurret", "Drone",  "Deflector", "MoneyBox",
};
// Checks the count, not the order: two names swapped would still compile, and each of the two
// kinds would then load the other's entry.
static_assert(std::size(KindNames) == static_cast<std::size_t>(BlockType::MoneyBox) + 1, "one name per kind");

std::string_view KindName(BlockType type) {
    // The value is used directly as the index, so `type` must be one of the declared kinds.
    return KindNames[static_cast<std::size_t>(type)];
}

// Seconds a press must be held before it drags the module rather than tapping it.
constexpr float HoldTimeThreshold = 0.2f;
// How a module's joints sit: on every outer edge as sockets (the tower's frame), or
// sockets below and plain joints elsewhere (equipment), or none.
enum class JointRule { Frame, Equipment, None };

JointRule JointRuleOf(const Battle::Constructor::ConstructorBlockSettings& settings) {
    // This setting wins over the kind: even a frame kind gets no joints when its entry asks for no
    // connection.
    if (!settings.IsRequireConnection) {
        return JointRule::None;
    }
    switch (settings.Type) {
    case BlockType::Core:
    case BlockType::LinkingBlock:
    case BlockType::Engine:
        return JointRule::Frame;
    // A kind added later lands here, as equipment, unless it is listed above.
    default:
        return JointRule::Equipment;
    }
}

// The joints of every outer edge of the footprint, cell by cell (rows up, columns
// toward −z), in a fixed order: bottom, left, right, top.
void AddJoints(SceneObject& module, const Battle::Constructor::ConstructorBlockSettings& settings,
               Vector2 tileStep) {
    const JointRule rule = JointRuleOf(settings);
    if (rule == JointRule::None) {
        return;
    }
    // A module confined to the ground row has nothing below to join, so the bottom loop is skipped
    // entirely.
    const bool groundRowOnly = settings.PlacementMethod == Battle::Constructor::PlacementMethod::FirstRow;
    const Vector2Int size = settings.Size;
    auto add = [&](Vector2Int cell, Side side) {
        // Equipment gets its socket on the bottom edge only, so a ground-row piece of equipment
        // ends up with plain joints alone.
        const bool socket = rule == JointRule::Frame || side == Side::Bottom;
        Build::AddConnector(module, Build::JointLocalPosition(cell, side, tileStep), side, socket);
    };
    // Only edges on the outside of the footprint are visited. A module 2 wide and 1 high gets
    // bottoms at columns 0 and 1, one left, one right and two tops: 6 joints, or 4 when confined
    // to the ground row.
    for (int column = 0; column < size.x && !groundRowOnly; ++column) {
        add({column, 0}, Side::Bottom);
    }
    for (int row = 0; row < size.y; ++row) {
        add({0, row}, Side::Left);
        // In a module one column wide this is the same cell as the left joint's, which is right,
        // as the cell then has both outer edges.
        add({size.x - 1, row}, Side::Right);
    }
    for (int column = 0; column < size.x; ++column) {
        add({column, size.y - 1}, Side::Top);
    }
}

// The footprint's centre relative to the root tile's, and its size, in world units.
Vector3 FootprintCentre(Vector2Int size, Vector2 tileStep) {
    // The root tile is column 0, row 0, so the centre lies half the distance to the last cell,
    // upward in y and toward −z. With a step of 1 each way, a footprint 3 wide and 2 high has its
    // centre at y 0.5, z −1.
    return {0.0f, 0.5f * static_cast<float>(size.y - 1) * tileStep.y,
            -0.5f * static_cast<float>(size.x - 1) * tileStep.x};
}

Vector3 FootprintBox(Vector2Int size, Vector2 tileSize, Vector2 tileStep) {
    // The gaps between tiles count, the gap after the last one does not: two columns of tile size
    // 1.0 and step 1.1 give 1 × 1.1 + 1.0 = 2.1. A single cell is just the tile's size.
    return {Build::LookModuleDepth, static_cast<float>(size.y - 1) * tileStep.y + tileSize.y,
            static_cast<float>(size.x - 1) * tileStep.x + tileSize.x};
}

Engine::BoxCollider& AddBox(SceneObject& object, Vector3 centre, Vector3 size) {
    auto& box = object.AddComponent<Engine::BoxCollider>();
    box.SetCenter(centre);
    box.SetSize(size);
    box.SetIsTrigger(true);
    return box;
}

// The wreck: the same look, charred and slumped forward off its base.
void CharAndSlump(const BlockLook& look) {
    SceneObject* root = look.Root.Get();
    // A look that built nothing has nothing to char; the wrecked part then stays as it is.
    if (root == nullptr) {
        return;
    }
    const auto charred =
        Core::Visuals::SharedMaterial("Materials/Blocks/Wreck", Engine::Color{0.16f, 0.15f, 0.14f, 1.0f});
    root->VisitHierarchy([&charred](SceneObject& piece) {
        if (auto* renderer = piece.GetComponent<Engine::MeshRenderer>()) {
            renderer->SetSharedMaterial(charred);
        }
        return true;
    });
    Engine::Transform& transform = root->GetTransform();
    // The drop is added to the position the look was built with, while the rotation on the next
    // line replaces the one it had.
    transform.SetLocalPosition(transform.LocalPosition() + Vector3{0.0f, -0.12f, 0.0f});
    transform.SetLocalRotation(Engine::Quaternion::Euler(0.0f, 0.0f, -14.0f));
}

// One muzzle flash per muzzle, and the aim that turns the muzzles toward the target.
void ArmGun(AttackingBlock& gun, SceneObject& levelObject, const BlockLook& look) {
    auto& weapon = levelObject.AddComponent<Combat::Weapons::WeaponBehaviour>();
    for (const Engine::Ref<Engine::Transform>& muzzle : look.Muzzles) {
        Engine::Transform* live = muzzle.Get();
        // A muzzle that is gone is skipped for both lists, so shoot point i and flash i belong to
        // the same muzzle.
        if (live == nullptr) {
            continue;
        }
        weapon._shootPoints.emplace_back(*live);
        // The flash is made as a child of the muzzle, so it turns with the gun. Its template must
        // already be registered, which `BuildModule` sees to first.
        SceneObject& flash = Engine::Instantiate(
            Engine::Template{std::string(Combat::Weapons::MuzzleFlashTemplateName)}, &live->GetSceneObject());
        // The particle system has to sit on the template's root object, as the result is
        // dereferenced unchecked.
        weapon._shootEffects.emplace_back(*flash.GetComponent<Engine::ParticleSystem>());
    }
    weapon._hasEffect = !weapon._shootEffects.empty();
    weapon._effectsInRow = 1;
    gun._weaponBehaviour = weapon;
    // The component goes on the aim's own object, so the pieces below it turn with it. A look
    // without an aim leaves the gun's reference unset.
    if (Engine::Transform* aim = look.Aim.Get()) {
        auto& lookAt = aim->GetSceneObject().AddComponent<Core::Effects::LookAtTransform>();
        lookAt.RotationAxis = Core::Effects::Axis::X;
        gun._lookAtTransform = lookAt;
    }
}

// The line from the first muzzle to the aim point, hidden until the gun fires.
void AddTrajectory(ManualAttackingBlock& gun, SceneObject& levelObject, const BlockLook& look) {
    SceneObject& object = SceneObject::Create("Trajectory", &levelObject);
    auto& line = object.AddComponent<Engine::LineRenderer>();
    line.SetWidths(0.05f, 0.02f);
    line.SetColors(Engine::Color{1.0f, 1.0f, 1.0f, 0.6f}, Engine::Color{1.0f, 1.0f, 1.0f, 0.1f});
    auto& trajectory = object.AddComponent<TrajectoryView>();
    trajectory._lineRenderer = line;
    // Without muzzles the line starts at the aim; if the chosen point is missing, it starts at the
    // level object, so the view has a start point in each case.
    Engine::Transform* start = look.Muzzles.empty() ? look.Aim.Get() : look.Muzzles.front().Get();
    trajectory._startTrajectoryPoint = start != nullptr ? start : &levelObject.GetTransform();
    // Hidden through the object itself, the same switch that `TrajectoryView::SetIsShow` uses, so
    // showing the view later undoes exactly this.
    object.SetActive(false);
    gun._trajectory = trajectory;
}

// Serves both shields and deflectors, which is why it takes the base `ShieldBlock`. The bubble is
// placed at the footprint's centre rather than at the root tile, so it surrounds modules larger
// than one cell evenly.
void AddShield(ShieldBlock& block, SceneObject& levelObject, Vector3 centre) {
    SceneObject& bubble =
        Engine::Instantiate(Engine::Template{std::string(Combat::Props::ShieldTemplateName)}, &levelObject);
    bubble.GetTransform().SetLocalPosition(centre);
    auto& shield = *bubble.GetComponent<Combat::Props::Shield>();
    block._shield = shield;
    // Beside the bubble's hittable, which gathers its hit effects as it wakes.
    if (Combat::Damage::DamageableLight* skin = shield._damageable.Get()) {
        skin->GetSceneObject().AddComponent<ShieldDamageableEffect>()._hitEffect =
            Engine::Template{std::string(ShieldSparkEffectName)};
    }
}

TowerPartBattle& AddBehaviour(BlockType type, SceneObject& levelObject, const BlockLook& look,
                              Vector3 centre) {
    // Adds exactly one behaviour to the level object and returns it as its base, so that
    // `AddLevel` can fill the fields common to the kinds in one place. `look` must be the intact
    // look, since the weapon and the aim are wired to its pieces.
    switch (type) {
    case BlockType::Gun:
    case BlockType::RailGun:
    case BlockType::Missle: {
        auto& gun = levelObject.AddComponent<ManualAttackingBlock>();
        ArmGun(gun, levelObject, look);
        AddTrajectory(gun, levelObject, look);
        return gun;
    }
    // Automatic guns are armed like the manual ones but get no trajectory line.
    case BlockType::AutoTurret:
    case BlockType::Drone: {
        auto& gun = levelObject.AddComponent<AutoAttackingBlock>();
        ArmGun(gun, levelObject, look);
        return gun;
    }
    case BlockType::Shield: {
        auto& shield = levelObject.AddComponent<ShieldBlock>();
        AddShield(shield, levelObject, centre);
        return shield;
    }
    case BlockType::Deflector: {
        auto& deflector = levelObject.AddComponent<Deflector>();
        AddShield(deflector, levelObject, centre);
        return deflector;
    }
    case BlockType::MoneyBox:
        return levelObject.AddComponent<MoneyBlock>();
    case BlockType::Core: {
        auto& core = levelObject.AddComponent<CoreBlock>();
        core._layerMask = Engine::LayerMask::GetMask("Player", "Enemy", "Neitral");
        return core;
    }
    // Links, engines and the two buff kinds end here, and so would a new kind without a case of
    // its own.
    default:
        return levelObject.AddComponent<PassiveBlock>();
    }
}

// What the levels of one module share. `Side` is a reference, so the preset has to outlive the
// frame; `PlayerSide` returns one that belongs to the configuration or is static.
struct ModuleFrame {
    BlockType Type;
    Vector2Int Size;
    Vector2 TileSize;
    Vector2 TileStep;
    const Core::Visuals::VisualPreset& Side;
};

// Level `level`'s behaviour under the logic parent; its material setter colours the
// block in the build stage too.
Core::Timers::MaterialSetter& AddLevel(SceneObject& logic, const ModuleFrame& frame, int level) {
    SceneObject& levelObject = SceneObject::Create("Level " + std::to_string(level), &logic);
    const Vector3 centre = FootprintCentre(frame.Size, frame.TileStep);

    SceneObject& normal = SceneObject::Create("Normal", &levelObject);
    const BlockLook look = BuildBlockLook(normal, frame.Type, level, frame.Size, frame.Side);
    // The hit collider sits on the intact look's own object because a change of side moves that
    // object to the side's physics layer; on another object it would keep its old layer and shots
    // would miss the module.
    auto& colliders = normal.AddComponent<Corvane::Rampart::Misc::CollidersHolder>();
    colliders._colliders.emplace_back(
        AddBox(normal, centre, FootprintBox(frame.Size, frame.TileSize, frame.TileStep)));
    auto& setter = normal.AddComponent<Core::Timers::MaterialSetter>();
    // Only the body pieces are handed over, so the other pieces keep their materials when the
    // side's is worn.
    setter.Renderers = look.BodyRenderers;
    for (const Engine::Ref<Engine::Transform>& spinner : look.Spinners) {
        if (Engine::Transform* live = spinner.Get()) {
            live->GetSceneObject().AddComponent<Core::Motion::Rotatable>()._speed = 0.5f;
        }
    }

    SceneObject& exploded = SceneObject::Create("Exploded", &levelObject);
    // The look is built a second time instead of shared, because charring replaces the material of
    // each piece and would blacken the intact look too. The wreck gets no collider, setter or
    // spinners.
    CharAndSlump(BuildBlockLook(exploded, frame.Type, level, frame.Size, frame.Side));

    // Comes after the intact look is built, since guns need its muzzles and aim.
    TowerPartBattle& behaviour = AddBehaviour(frame.Type, levelObject, look, centre);
    behaviour._normalPart = normal;
    behaviour._explodedPart = exploded;
    behaviour._collidersHolder = colliders;
    behaviour._materialSetter = setter;
    // Returned so that `BuildModule` can list it on the constructor block.
    return setter;
}

// A see-through shell a little larger than the footprint, drawn while selected.
Core::Effects::MeshOutline& AddOutline(SceneObject& module, Vector3 centre, Vector3 box) {
    SceneObject& shell = SceneObject::Create("Outline", &module);
    SceneObject& piece = Engine::PrimitiveMeshes::CreatePrimitive(Engine::PrimitiveType::Cube, &shell);
    piece.SetName("Shell");
    piece.GetTransform().SetLocalPosition(centre);
    // The margin is the total per axis, so the shell stands 0.03 out from each face: a side of 1.0
    // becomes 1.06. Without it the shell's faces would coincide with those of the footprint's box.
    piece.GetTransform().SetLocalScale(box + Vector3{0.06f, 0.06f, 0.06f});
    auto& renderer = *piece.GetComponent<Engine::MeshRenderer>();
    renderer.SetSharedMaterial(
        Core::Visuals::SharedMaterial("Materials/Blocks/Outline", Engine::Color{1.0f, 0.9f, 0.3f, 0.35f}));
    auto& outline = shell.AddComponent<Core::Effects::MeshOutline>();
    outline._outlineRenderers.emplace_back(renderer);
    return outline;
}

const Core::Visuals::VisualPreset& PlayerSide() {
    // Static because a reference to it is returned; it lets modules be built, in the looks' plain
    // state, when no player preset is configured.
    static const Core::Visuals::VisualPreset none;
    const auto& presets = BattleFieldConfig::Instance().VisualSettings.PlayerPreset;
    return presets.empty() ? none : presets.front();
}

// Order matters here. The templates are registered first because the levels instantiate flashes
// and bubbles, and the entry and the grid are read before the first object is created, so an error
// thrown while loading them leaves no half-made module in the scene.
SceneObject& BuildModule(BlockType type) {
    // The muzzle flashes, the shield bubble and the sides' materials the looks wear.
    Combat::Weapons::RegisterWeaponTemplates();
    Combat::Props::RegisterPropTemplates();
    auto entry = Core::Config::AssetReference<BlockConfig>::Load("Blocks/" + std::string(KindName(type)));
    const Battle::Constructor::ConstructorBlockSettings& settings = entry->ConstructorSettings;
    const Battle::Constructor::GridSettings& grid = ConstructorConfig::Instance().GridSettings;
    // The step from one tile to the next is the tile plus its gap: 1.0 and 0.1 give 1.1.
    const ModuleFrame frame{type, settings.Size, grid.TileSize, grid.TileSize + grid.TileGaps, PlayerSide()};
    const Vector3 centre = FootprintCentre(frame.Size, frame.TileStep);
    const Vector3 box = FootprintBox(frame.Size, frame.TileSize, frame.TileStep);

    SceneObject& module = SceneObject::Create(TowerPartTemplateName(type));
    auto& body = module.AddComponent<Engine::Rigidbody>();
    // Kinematic, so forces and collisions do not move the module; its transform alone places it.
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
    auto& damageable = module.AddComponent<Combat::Damage::DamageableLight>();
    SceneObject& centreObject = SceneObject::Create("Centre", &module);
    centreObject.GetTransform().SetLocalPosition(centre);
    damageable.SetCenterBody(&centreObject.GetTransform());
    // The damage shows from the module's middle.
    auto& hitEffect = centreObject.AddComponent<TowerHitEffect>();
    hitEffect._damageable = damageable;
    hitEffect._isCore = settings.IsCoreBlock;

    auto& drag = module.AddComponent<Combat::Drag::DragObject>();
    drag._groundMask = Engine::LayerMask::GetMask("Default");
    // The core never leaves its tile.
    drag.SetActive(!settings.IsCoreBlock);
    // The box for presses, on the root. It is separate from the hit boxes of the levels, which
    // stay off until the fight, so a module can be tapped and dragged while the tower is being
    // built.
    AddBox(module, centre, box);
    auto& input = module.AddComponent<App::Input::ModuleInputHandler>();
    input._holdTimeThreshold = HoldTimeThreshold;
    input._dragObject = drag;
    input._canClicked = true;
    // The same event for each module, so one listener hears taps on them all.
    input._towerPartClickEvent = TowerPartClickedEvent();

    Build::ConnectorsHandler& joints = Build::AddConnectorsHandler(module);
    AddJoints(module, settings, frame.TileStep);

    SceneObject& logic = SceneObject::Create("Logic", &module);
    auto& pulse = logic.AddComponent<Core::Effects::ScalePulse>();
    auto& block = module.AddComponent<Build::ConstructorBlock>();
    block._dragObject = drag;
    block._connectorsHandler = joints;
    block._scalePulse = pulse;
    block._outlines.emplace_back(AddOutline(module, centre, box));
    // Levels count from 1 but the setters' list from 0, so level 3's setter is at index 2. Keep
    // this loop in ascending order, or the index no longer tells the level.
    for (int level = 1; level <= entry->MaxLevel(); ++level) {
        block._materialSetters.emplace_back(AddLevel(logic, frame, level));
    }

    // Added last, because it refers to the components made above.
    auto& part = module.AddComponent<TowerPart>();
    part._config = entry;
    part._moduleInputHandler = input;
    part._damageable = damageable;
    part._blockLogicParent = logic;
    part._constructorLogic = block;
    part._connectorsHandler = joints;
    // Dereferenced unchecked: `AddConnectorsHandler` must have put a `ConnectionsView` on the
    // root, also for kinds without joints, for which `AddJoints` adds nothing.
    part._connections = *module.GetComponent<Build::ConnectionsView>();
    return module;
}

} // namespace

std::shared_ptr<TowerPartGameEvent> TowerPartClickedEvent() {
    constexpr const char* Path = "Events/TowerPartClicked";
    // Looking the path up before making an event keeps a single instance; with two, a listener on
    // one would miss the taps raised on the other.
    if (auto registered = Engine::Resources::Load<TowerPartGameEvent>(Path)) {
        return registered;
    }
    auto made = std::make_shared<TowerPartGameEvent>();
    Engine::Resources::Register<TowerPartGameEvent>(Path, made);
    return made;
}

std::string TowerPartTemplateName(BlockType type) {
    // `BuildModule` gives the root object this same name.
    return "Block." + std::string(KindName(type));
}

void RegisterTowerPartTemplates() {
    // The damage effects the modules show, named by the battle-field configuration.
    RegisterTowerEffectTemplates();
    Engine::TemplateRegistry& registry = Engine::TemplateRegistry::Get();
    for (std::size_t kind = 0; kind < std::size(KindNames); ++kind) {
        const auto type = static_cast<BlockType>(kind);
        const std::string name = TowerPartTemplateName(type);
        // Skipping known names makes a repeated call harmless and keeps a template already
        // registered under the name.
        if (!registry.Has(name)) {
            // `type` is captured by value because the builder runs long after this loop's variable
            // is gone.
            registry.Register(name, [type]() -> SceneObject& { return BuildModule(type); });
        }
    }
}

} // namespace Rampart::Battle::Tower
