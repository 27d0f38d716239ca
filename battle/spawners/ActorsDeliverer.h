#pragma once
// `ActorsDeliverer`: brings a unit group in by transport helicopter. The helicopter is
// made at the spawn point of the delivery preset for the group's spawn type, flies to
// its target point, unloads the group there through the spawner of the group's kind,
// and, once empty, flies back to its spawn point, where it is removed.
//
// Counting: the units a delivered group brings are the spawner's, which reports each
// as it dies. The units still aboard when the helicopter is shot down (or taken away
// with its scene) never land: the deliverer reports them all at once as `ActorsDied`,
// once, and none of them is made afterwards.

#include "battle/data/WaveConfig.h"
#include "core/behaviours/Multicast.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"

#include <string>
#include <vector>

namespace Engine {
class Transform;
}
namespace Rampart::Combat::Actors {
class DeliverHelicopterConfig;
}
namespace Rampart::Combat::Enemies {
class DeliveryHelicopter;
}

namespace Corvane::Rampart::Core::Fighting {

class Spawner;

class ActorsDeliverer : public Engine::Behaviour {
public:
    using ActorGroup = Data::WaveConfig::ActorGroup;
    using SpawnType = Data::WaveConfig::SpawnType;

    struct DeliveryPathPreset {
        Data::WaveConfig::SpawnType SpawnType = Data::WaveConfig::SpawnType::AirLeft;
        Engine::Ref<Engine::Transform> SpawnPoint;
        Engine::Ref<Engine::Transform> TargetPoint;
    };

    // Set in the editor. The configuration must outlive the deliverer's helicopters.
    std::vector<DeliveryPathPreset> _deliveryPathPresets;
    const ::Rampart::Combat::Actors::DeliverHelicopterConfig* _deliverHelicopterConfig = nullptr;

    // Units that were aboard a transport when it was lost: dead, never to appear.
    ::Rampart::Core::Behaviours::Multicast<ActorsDeliverer, int> ActorsDied;

    bool HasPresetForSpawn(SpawnType spawnType) const;

    // The delivery, over frames; the caller runs it and waits for its end. AirRandom
    // picks among every preset, whatever its type; any other type takes the first preset
    // of that type. A group that cannot be delivered (no preset, no configuration, no
    // transport on the template, points gone) is reported dead at once.
    Engine::Routine SpawningGroup(Spawner& spawner, ActorGroup group);

    std::string TypeName() const override { return "ActorsDeliverer"; }

private:
    const DeliveryPathPreset* ChoosePreset(SpawnType spawnType) const;
    static Engine::Routine DeliverySteps(Engine::Ref<ActorsDeliverer> self, Engine::Ref<Spawner> spawner,
                                         ActorGroup group);
    // Made and started at the preset's spawn point, its death followed (the handler's id
    // in `diedSubscription`); null (logged) when that cannot be.
    ::Rampart::Combat::Enemies::DeliveryHelicopter* MakeHelicopter(const DeliveryPathPreset& preset,
                                                                   Spawner& spawner, const ActorGroup& group,
                                                                   int& diedSubscription);
    void ReportLost(int count);
};

} // namespace Corvane::Rampart::Core::Fighting
