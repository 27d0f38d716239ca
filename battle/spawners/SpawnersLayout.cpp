/*
 * Lays a level's spawn data out as scene objects: one root with a child per spawner, whose places,
 * paths and zones are children in turn. BuildSpawners checks the layout, then has MakeSpawner
 * create each spawner and AddPlaces turn its places into presets, before filling in the points and
 * offsets particular to that kind. Point, Points and Box are the small builders beneath it. The
 * result holds handles, while the objects belong to the scene. No spawner receives its visual
 * service here, so Init must still be called on each before it can spawn.
 */
#include "battle/spawners/SpawnersLayout.h"

#include "battle/spawners/ActorsDeliverer.h"
#include "battle/spawners/AssaultTowerSpawner.h"
#include "battle/spawners/BossSpawner.h"
#include "battle/spawners/FixedPositions.h"
#include "battle/spawners/HelicopterSpawner.h"
#include "battle/spawners/MarauderSpawner.h"
#include "battle/spawners/MiniBossSpawner.h"
#include "battle/spawners/MoneyTowerSpawner.h"
#include "battle/spawners/RangePositions.h"
#include "battle/spawners/SkydiverSpawner.h"
#include "combat/actors/DeliverHelicopterConfig.h"
#include "combat/skydivers/DeflectionHandler.h"
#include "combat/skydivers/DeflectionTrigger.h"
#include "core/config/ConfigError.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"

#include <string>

namespace Corvane::Rampart::Core::Fighting {
namespace {

using Engine::SceneObject;
using UnitType = Spawner::ActorConfig::UnitType;

// The parent is given at creation and the position set afterwards, so the coordinates are world
// positions and do not depend on where the parent stands.
Engine::Transform& Point(SceneObject& parent, const std::string& name, Engine::Vector3 position) {
    SceneObject& point = SceneObject::Create(name, &parent);
    point.GetTransform().SetPosition(position);
    return point.GetTransform();
}

// The points as children of one object named `name` under `owner`, in order.
std::vector<Engine::Ref<Engine::Transform>> Points(SceneObject& owner, const char* name,
                                                   const std::vector<Engine::Vector3>& positions) {
    SceneObject& group = SceneObject::Create(name, &owner);
    std::vector<Engine::Ref<Engine::Transform>> points;
    // The index gives both the child's name and its place in the result, so a path keeps the order
    // of the layout's list.
    for (std::size_t i = 0; i < positions.size(); ++i) {
        points.emplace_back(Point(group, "Point " + std::to_string(i), positions[i]));
    }
    return points;
}

Positions::RangePositions& Box(SceneObject& parent, const std::string& name, const FieldBox& box) {
    SceneObject& holder = SceneObject::Create(name, &parent);
    holder.GetTransform().SetPosition(box.Centre);
    auto& range = holder.AddComponent<Positions::RangePositions>();
    // Range is already a half-size and is stored unchanged, since RangePositions draws from minus
    // to plus that value: a Centre.z of 10 with a Range.z of 3 gives places from 7 to 13.
    range._range = box.Range;
    return range;
}

// Each place becomes a preset of its own with a single holder. GetSpawnPos stops at the first
// preset of a type, so alternative points for one type belong together in one place's Points; a
// second place of that type would not be reached.
void AddPlaces(Spawner& spawner, const std::vector<SpawnPlace>& places) {
    for (const SpawnPlace& place : places) {
        const std::string name = "Place " + std::to_string(static_cast<int>(place.Type));
        Positions::PositionHolder* made = nullptr;
        // The list of points picks the kind of holder. Once it has an entry, Range is ignored and
        // Centre only positions the holder object, not the points.
        if (place.Points.empty()) {
            made = &Box(spawner.GetSceneObject(), name, {place.Centre, place.Range});
        } else {
            SceneObject& holder = SceneObject::Create(name, &spawner.GetSceneObject());
            holder.GetTransform().SetPosition(place.Centre);
            auto& fixed = holder.AddComponent<Positions::FixedPositions>();
            for (std::size_t i = 0; i < place.Points.size(); ++i) {
                fixed._positions.emplace_back(Point(holder, "Point " + std::to_string(i), place.Points[i]));
            }
            made = &fixed;
        }
        spawner._spawnPresets.push_back({place.Type, {Engine::Ref<Positions::PositionHolder>(made)}});
    }
}

template <class T>
T& MakeSpawner(SceneObject& root, const char* name, UnitType unitType, const std::vector<SpawnPlace>& places) {
    auto& spawner = SceneObject::Create(name, &root).AddComponent<T>();
    // Replaces the Helicopter default of the base class. T does not imply a unit type, so the
    // caller has to pass the one that matches.
    spawner._unitType = unitType;
    AddPlaces(spawner, places);
    return spawner;
}

// The landing zones, and the zones of the sky whose skydivers they steer there: triggers
// that react to the enemies' layer, where skydivers fly.
::Rampart::Combat::Skydivers::DeflectionHandler& BuildDeflection(SceneObject& owner, const SpawnersLayout& layout) {
    SceneObject& object = SceneObject::Create("Deflection", &owner);
    auto& handler = object.AddComponent<::Rampart::Combat::Skydivers::DeflectionHandler>();
    // A layout without skydiver places may leave out either landing zone; the handler's handle for
    // it then stays unset.
    if (layout.LeftLandingZone) {
        handler._leftLandingZone = Box(object, "LeftLandingZone", *layout.LeftLandingZone);
    }
    if (layout.RightLandingZone) {
        handler._rightLandingZone = Box(object, "RightLandingZone", *layout.RightLandingZone);
    }
    // A bit mask, as the trigger's _mask takes, not a layer index such as SetLayer gets below; the
    // two cannot be swapped. One lookup serves all zones.
    const int enemies = Engine::LayerMask::GetMask("Enemy");
    for (std::size_t i = 0; i < layout.DeflectionZones.size(); ++i) {
        const FieldBox& zone = layout.DeflectionZones[i];
        SceneObject& trigger = SceneObject::Create("DeflectionZone " + std::to_string(i), &object);
        trigger.GetTransform().SetPosition(zone.Centre);
        // Across the sky in front of the tower: a tap aimed at a module or an enemy goes
        // through it.
        trigger.SetLayer(Engine::LayerMask::NameToLayer("Ignore Raycast"));
        auto& box = trigger.AddComponent<Engine::BoxCollider>();
        box.SetIsTrigger(true);
        // The collider takes full edge lengths while Range is a half-size, hence the doubling: a
        // Range of (1, 2, 5) becomes a box of (2, 4, 10).
        box.SetSize(zone.Range * 2.0f);
        trigger.AddComponent<::Rampart::Combat::Skydivers::DeflectionTrigger>()._mask = enemies;
    }
    return handler;
}

} // namespace

Spawners BuildSpawners(SceneObject& parent, const SpawnersLayout& layout) {
    if (const std::optional<std::string> fault = FindLayoutFault(layout)) {
        throw ::Rampart::Core::Config::ConfigError("The spawners' layout cannot be laid out: " + *fault);
    }
    SceneObject& root = SceneObject::Create("Spawners", &parent);
    Spawners made;

    auto& helicopters =
        MakeSpawner<HelicopterSpawner>(root, "HelicopterSpawner", UnitType::Helicopter, layout.HelicopterPlaces);
    helicopters._path = Points(helicopters.GetSceneObject(), "Path", layout.HelicopterPath);
    helicopters._pathOffset = layout.HelicopterPathOffset;
    // Stores a handle to the spawner, not a copy, so later changes to the component are seen
    // through it.
    made.Helicopters = helicopters;

    auto& marauders =
        MakeSpawner<MarauderSpawner>(root, "MarauderSpawner", UnitType::Marauder, layout.MarauderPlaces);
    marauders._marauderOffset = layout.MarauderOffset;
    made.Marauders = marauders;

    auto& skydivers =
        MakeSpawner<SkydiverSpawner>(root, "SkydiverSpawner", UnitType::Skydiver, layout.SkydiverPlaces);
    // The handler is built under the skydiver spawner's own object. This has to come before
    // Deflection is filled below, which copies the same handle.
    skydivers._deflectionHandler = BuildDeflection(skydivers.GetSceneObject(), layout);
    made.Skydivers = skydivers;
    made.Deflection = skydivers._deflectionHandler;

    auto& bosses = MakeSpawner<BossSpawner>(root, "BossSpawner", UnitType::Boss, layout.BossPlaces);
    bosses._path = Points(bosses.GetSceneObject(), "Path", layout.BossPath);
    made.Bosses = bosses;

    auto& miniBosses =
        MakeSpawner<MiniBossSpawner>(root, "MiniBossSpawner", UnitType::MiniBoss, layout.MiniBossPlaces);
    miniBosses._points = Points(miniBosses.GetSceneObject(), "Points", layout.MiniBossPoints);
    made.MiniBosses = miniBosses;

    auto& assaultTowers = MakeSpawner<AssaultTowerSpawner>(root, "AssaultTowerSpawner", UnitType::AssaultTower,
                                                           layout.AssaultTowerPlaces);
    assaultTowers._points = Points(assaultTowers.GetSceneObject(), "Points", layout.AssaultTowerPoints);
    assaultTowers._facingTurn = layout.AssaultTowerFacingTurn;
    made.AssaultTowers = assaultTowers;

    // This kind has no points or offsets to fill in, so the new spawner goes straight into its
    // handle.
    made.MoneyTowers =
        MakeSpawner<MoneyTowerSpawner>(root, "MoneyTowerSpawner", UnitType::MoneyTower, layout.MoneyTowerPlaces);

    auto& deliverer = SceneObject::Create("ActorsDeliverer", &root).AddComponent<ActorsDeliverer>();
    // The address of the shared configuration is stored, so nothing is copied for this level.
    deliverer._deliverHelicopterConfig = &::Rampart::Combat::Actors::DeliverHelicopterConfig::Instance();
    for (const DeliveryPath& delivery : layout.DeliveryPaths) {
        // The type's number only labels the two points: a value of 2 gives "Spawn 2" and "Target
        // 2". The preset refers to the transforms themselves, so nothing here looks them up by
        // name.
        const std::string name = std::to_string(static_cast<int>(delivery.SpawnType));
        SceneObject& owner = deliverer.GetSceneObject();
        // Braced initialisers run left to right, so the spawn point is created before the target
        // point and they appear under the deliverer in that order.
        deliverer._deliveryPathPresets.push_back({delivery.SpawnType,
                                                  Point(owner, "Spawn " + name, delivery.SpawnPoint),
                                                  Point(owner, "Target " + name, delivery.TargetPoint)});
    }
    made.Deliverer = deliverer;
    return made;
}

} // namespace Corvane::Rampart::Core::Fighting
