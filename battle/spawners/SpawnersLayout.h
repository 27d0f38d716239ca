#pragma once
// `SpawnersLayout`: where a level's enemies come from, as scene data: the spawn places
// of each spawner by spawn type, the attack helicopters' patrol path, the raiders'
// sideways spread and the transport helicopters' delivery paths. A level reads one
// from resources/ ("Fight/Spawners" is the shipped one) and `BuildSpawners` lays it out
// under the level's object as the editor would: the spawners and the deliverer with
// their points as child objects.
//
// World units; the fight lies in the y-z plane (x = 0), the player's tower at the
// origin, the enemies coming from +z.

#include "battle/data/WaveConfig.h"
#include "engine/json/Field.h"
#include "engine/json/MathFields.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"

#include <tuple>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Corvane::Rampart::Core::Fighting {

class ActorsDeliverer;
class HelicopterSpawner;
class MarauderSpawner;

struct SpawnPlace {
    Data::WaveConfig::SpawnType Type = Data::WaveConfig::SpawnType::AirLeft;
    // Fixed points, one chosen at random; when empty, a box of half-size Range around
    // Centre.
    std::vector<Engine::Vector3> Points;
    Engine::Vector3 Centre;
    Engine::Vector3 Range;

    static constexpr auto Fields() {
        return std::make_tuple(
            Engine::Field("Type", &SpawnPlace::Type), Engine::Field("Points", &SpawnPlace::Points),
            Engine::Field("Centre", &SpawnPlace::Centre), Engine::Field("Range", &SpawnPlace::Range));
    }
};

struct DeliveryPath {
    Data::WaveConfig::SpawnType SpawnType = Data::WaveConfig::SpawnType::AirLeft;
    // Where the transport appears and goes back to, and where it unloads.
    Engine::Vector3 SpawnPoint;
    Engine::Vector3 TargetPoint;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("SpawnType", &DeliveryPath::SpawnType),
                               Engine::Field("SpawnPoint", &DeliveryPath::SpawnPoint),
                               Engine::Field("TargetPoint", &DeliveryPath::TargetPoint));
    }
};

struct SpawnersLayout {
    std::vector<SpawnPlace> HelicopterPlaces;
    // The patrol's points in order, and the shift of every second and third helicopter.
    std::vector<Engine::Vector3> HelicopterPath;
    Engine::Vector3 HelicopterPathOffset;
    std::vector<SpawnPlace> MarauderPlaces;
    float MarauderOffset = 0.0f;
    std::vector<DeliveryPath> DeliveryPaths;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("HelicopterPlaces", &SpawnersLayout::HelicopterPlaces),
                               Engine::Field("HelicopterPath", &SpawnersLayout::HelicopterPath),
                               Engine::Field("HelicopterPathOffset", &SpawnersLayout::HelicopterPathOffset),
                               Engine::Field("MarauderPlaces", &SpawnersLayout::MarauderPlaces),
                               Engine::Field("MarauderOffset", &SpawnersLayout::MarauderOffset),
                               Engine::Field("DeliveryPaths", &SpawnersLayout::DeliveryPaths));
    }
};

// What BuildSpawners made; valid while the objects live.
struct Spawners {
    Engine::Ref<HelicopterSpawner> Helicopters;
    Engine::Ref<MarauderSpawner> Marauders;
    Engine::Ref<ActorsDeliverer> Deliverer;
};

// Under `parent`: a "Spawners" object with the helicopter spawner (its path points
// as children), the raider spawner and the deliverer (the transport's configuration
// from its asset), each spawn place a child of its spawner.
Spawners BuildSpawners(Engine::SceneObject& parent, const SpawnersLayout& layout);

} // namespace Corvane::Rampart::Core::Fighting
