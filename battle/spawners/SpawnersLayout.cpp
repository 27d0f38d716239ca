#include "battle/spawners/SpawnersLayout.h"

#include "battle/spawners/ActorsDeliverer.h"
#include "battle/spawners/FixedPositions.h"
#include "battle/spawners/HelicopterSpawner.h"
#include "battle/spawners/MarauderSpawner.h"
#include "battle/spawners/RangePositions.h"
#include "combat/actors/DeliverHelicopterConfig.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"

#include <string>

namespace Corvane::Rampart::Core::Fighting {
namespace {

using Engine::SceneObject;

Engine::Transform& Point(SceneObject& parent, const std::string& name, Engine::Vector3 position) {
    SceneObject& point = SceneObject::Create(name, &parent);
    point.GetTransform().SetPosition(position);
    return point.GetTransform();
}

void AddPlaces(Spawner& spawner, const std::vector<SpawnPlace>& places) {
    for (const SpawnPlace& place : places) {
        SceneObject& holder = SceneObject::Create("Place " + std::to_string(static_cast<int>(place.Type)),
                                                  &spawner.GetSceneObject());
        holder.GetTransform().SetPosition(place.Centre);
        Positions::PositionHolder* made = nullptr;
        if (place.Points.empty()) {
            auto& range = holder.AddComponent<Positions::RangePositions>();
            range._range = place.Range;
            made = &range;
        } else {
            auto& fixed = holder.AddComponent<Positions::FixedPositions>();
            for (std::size_t i = 0; i < place.Points.size(); ++i) {
                fixed._positions.emplace_back(Point(holder, "Point " + std::to_string(i), place.Points[i]));
            }
            made = &fixed;
        }
        spawner._spawnPresets.push_back({place.Type, {Engine::Ref<Positions::PositionHolder>(made)}});
    }
}

} // namespace

Spawners BuildSpawners(SceneObject& parent, const SpawnersLayout& layout) {
    using UnitType = Spawner::ActorConfig::UnitType;
    SceneObject& root = SceneObject::Create("Spawners", &parent);

    auto& helicopters = SceneObject::Create("HelicopterSpawner", &root).AddComponent<HelicopterSpawner>();
    helicopters._unitType = UnitType::Helicopter;
    AddPlaces(helicopters, layout.HelicopterPlaces);
    SceneObject& path = SceneObject::Create("Path", &helicopters.GetSceneObject());
    for (std::size_t i = 0; i < layout.HelicopterPath.size(); ++i) {
        helicopters._path.emplace_back(Point(path, "Point " + std::to_string(i), layout.HelicopterPath[i]));
    }
    helicopters._pathOffset = layout.HelicopterPathOffset;

    auto& marauders = SceneObject::Create("MarauderSpawner", &root).AddComponent<MarauderSpawner>();
    marauders._unitType = UnitType::Marauder;
    AddPlaces(marauders, layout.MarauderPlaces);
    marauders._marauderOffset = layout.MarauderOffset;

    auto& deliverer = SceneObject::Create("ActorsDeliverer", &root).AddComponent<ActorsDeliverer>();
    deliverer._deliverHelicopterConfig = &::Rampart::Combat::Actors::DeliverHelicopterConfig::Instance();
    for (const DeliveryPath& delivery : layout.DeliveryPaths) {
        const std::string name = std::to_string(static_cast<int>(delivery.SpawnType));
        SceneObject& owner = deliverer.GetSceneObject();
        deliverer._deliveryPathPresets.push_back({delivery.SpawnType,
                                                  Point(owner, "Spawn " + name, delivery.SpawnPoint),
                                                  Point(owner, "Target " + name, delivery.TargetPoint)});
    }
    return {helicopters, marauders, deliverer};
}

} // namespace Corvane::Rampart::Core::Fighting
