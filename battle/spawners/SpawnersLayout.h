#pragma once
// `SpawnersLayout`: where a level's enemies come from, as scene data: the spawn places
// of each spawner by spawn type, the attack helicopters' patrol path, the raiders'
// sideways spread, the transport helicopters' delivery paths, the skydivers' deflection
// zones and landing zones, the bosses' path, the mini-bosses' two points and the
// assault towers' end points. A level reads one from resources/ ("Fight/Spawners" is
// the shipped one, read through LoadSpawnersLayout) and `BuildSpawners` lays it out
// under the level's object as the editor would: the spawners and the deliverer with
// their points as child objects.
//
// World units; the fight lies in the y-z plane (x = 0) and is watched from −x, the
// player's tower at the origin, z > 0 the left of the picture and z < 0 its right; x > 0
// lies beyond the player's tower, x < 0 in front of it.

#include "battle/data/WaveConfig.h"
#include "engine/json/Field.h"
#include "engine/json/MathFields.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace Engine {
class SceneObject;
}
namespace Rampart::Combat::Skydivers {
class DeflectionHandler;
}

namespace Corvane::Rampart::Core::Fighting {

class ActorsDeliverer;
class AssaultTowerSpawner;
class BossSpawner;
class HelicopterSpawner;
class MarauderSpawner;
class MiniBossSpawner;
class MoneyTowerSpawner;
class SkydiverSpawner;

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

// A box of the field: half-size Range per axis around Centre.
struct FieldBox {
    Engine::Vector3 Centre;
    Engine::Vector3 Range;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("Centre", &FieldBox::Centre), Engine::Field("Range", &FieldBox::Range));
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

    // Where skydivers appear (a delivered group appears here too, so the places of a
    // delivered spawn type lie where its transport unloads). Both landing zones are
    // needed once there are places: a skydiver sinking through a deflection zone heads
    // for the zone on its side (z > 0 left, else right).
    std::vector<SpawnPlace> SkydiverPlaces;
    std::vector<FieldBox> DeflectionZones;
    std::optional<FieldBox> LeftLandingZone;
    std::optional<FieldBox> RightLandingZone;

    std::vector<SpawnPlace> BossPlaces;
    // The bosses' patrol, in order (at least one point).
    std::vector<Engine::Vector3> BossPath;
    std::vector<SpawnPlace> MiniBossPlaces;
    // The two heights and depths a mini-boss goes between at its own z (exactly two).
    std::vector<Engine::Vector3> MiniBossPoints;
    std::vector<SpawnPlace> AssaultTowerPlaces;
    // Where an assault tower stops: the first for towers appearing at z ≥ 0, the second
    // below (exactly two).
    std::vector<Engine::Vector3> AssaultTowerPoints;
    // Degrees, 0 to below 90: how far an assault tower turns toward the player.
    float AssaultTowerFacingTurn = 0.0f;
    std::vector<SpawnPlace> MoneyTowerPlaces;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("HelicopterPlaces", &SpawnersLayout::HelicopterPlaces),
                               Engine::Field("HelicopterPath", &SpawnersLayout::HelicopterPath),
                               Engine::Field("HelicopterPathOffset", &SpawnersLayout::HelicopterPathOffset),
                               Engine::Field("MarauderPlaces", &SpawnersLayout::MarauderPlaces),
                               Engine::Field("MarauderOffset", &SpawnersLayout::MarauderOffset),
                               Engine::Field("DeliveryPaths", &SpawnersLayout::DeliveryPaths),
                               Engine::Field("SkydiverPlaces", &SpawnersLayout::SkydiverPlaces),
                               Engine::Field("DeflectionZones", &SpawnersLayout::DeflectionZones),
                               Engine::Field("LeftLandingZone", &SpawnersLayout::LeftLandingZone),
                               Engine::Field("RightLandingZone", &SpawnersLayout::RightLandingZone),
                               Engine::Field("BossPlaces", &SpawnersLayout::BossPlaces),
                               Engine::Field("BossPath", &SpawnersLayout::BossPath),
                               Engine::Field("MiniBossPlaces", &SpawnersLayout::MiniBossPlaces),
                               Engine::Field("MiniBossPoints", &SpawnersLayout::MiniBossPoints),
                               Engine::Field("AssaultTowerPlaces", &SpawnersLayout::AssaultTowerPlaces),
                               Engine::Field("AssaultTowerPoints", &SpawnersLayout::AssaultTowerPoints),
                               Engine::Field("AssaultTowerFacingTurn", &SpawnersLayout::AssaultTowerFacingTurn),
                               Engine::Field("MoneyTowerPlaces", &SpawnersLayout::MoneyTowerPlaces));
    }
};

// What is wrong with `layout`, naming the field ("field 'AssaultTowerPoints': ..."), or
// empty when it can be laid out: a spawn type the enumeration lacks, an assault-tower
// or mini-boss point list of the wrong length, an empty boss path, a facing turn out of
// range, skydiver places without both landing zones, a box of negative size.
std::optional<std::string> FindLayoutFault(const SpawnersLayout& layout);

// The layout at `path` under resources/ ("Fight/Spawners"), checked. A missing, unreadable
// or faulty file throws Engine::JsonError naming the file and the field: a level cannot
// be fought without it.
SpawnersLayout LoadSpawnersLayout(std::string_view path);

// What BuildSpawners made; valid while the objects live.
struct Spawners {
    Engine::Ref<HelicopterSpawner> Helicopters;
    Engine::Ref<MarauderSpawner> Marauders;
    Engine::Ref<ActorsDeliverer> Deliverer;
    Engine::Ref<SkydiverSpawner> Skydivers;
    Engine::Ref<BossSpawner> Bosses;
    Engine::Ref<MiniBossSpawner> MiniBosses;
    Engine::Ref<AssaultTowerSpawner> AssaultTowers;
    Engine::Ref<MoneyTowerSpawner> MoneyTowers;
    Engine::Ref<::Rampart::Combat::Skydivers::DeflectionHandler> Deflection;
};

// Under `parent`: a "Spawners" object with a spawner of every unit kind, each spawn
// place a child of its spawner and each spawner's points (path, end points) its
// children, the skydivers' deflection handler with its landing zones and deflection
// zones, and the deliverer (the transport's configuration from its asset). A faulty
// layout (FindLayoutFault) is refused before anything is made: it throws a
// Core::Config::ConfigError naming the field.
Spawners BuildSpawners(Engine::SceneObject& parent, const SpawnersLayout& layout);

} // namespace Corvane::Rampart::Core::Fighting
