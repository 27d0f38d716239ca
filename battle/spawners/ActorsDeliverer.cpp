/*
 * Carries one unit group to the field by helicopter, as a routine that the caller runs over
 * several frames. SpawningGroup hands over to DeliverySteps, which chooses a preset, has
 * MakeHelicopter build the transport, waits for the flight and then for the unloading, and sends
 * the machine home. Units that cannot arrive go out through ReportLost, either directly when the
 * delivery fails at the start or from the handler on the helicopter's Died event. That handler
 * stays subscribed until unloading ends, which keeps a unit from being counted twice.
 */
#include "battle/spawners/ActorsDeliverer.h"

#include "battle/spawners/Spawner.h"
#include "combat/actors/DeliverHelicopterConfig.h"
#include "combat/enemies/DeliveryHelicopter.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/scenes/TemplateRegistry.h"
#include "engine/time/Random.h"

namespace Corvane::Rampart::Core::Fighting {

using ::Rampart::Combat::Enemies::DeliveryHelicopter;

// An exact match on the type; ChoosePreset's free choice for AirRandom has no counterpart here.
bool ActorsDeliverer::HasPresetForSpawn(SpawnType spawnType) const {
    for (const DeliveryPathPreset& preset : _deliveryPathPresets) {
        if (preset.SpawnType == spawnType) {
            return true;
        }
    }
    return false;
}

const ActorsDeliverer::DeliveryPathPreset* ActorsDeliverer::ChoosePreset(SpawnType spawnType) const {
    if (spawnType == SpawnType::AirRandom) {
        if (_deliveryPathPresets.empty()) {
            return nullptr;
        }
        // The size is the upper bound, so with 3 presets the index must come out as 0, 1 or 2; the
        // empty list was ruled out above.
        const int index = Engine::Random::Range(0, static_cast<int>(_deliveryPathPresets.size()));
        return &_deliveryPathPresets[static_cast<std::size_t>(index)];
    }
    for (const DeliveryPathPreset& preset : _deliveryPathPresets) {
        if (preset.SpawnType == spawnType) {
            return &preset;
        }
    }
    return nullptr;
}

Engine::Routine ActorsDeliverer::SpawningGroup(Spawner& spawner, ActorGroup group) {
    return DeliverySteps(Engine::Ref<ActorsDeliverer>(*this), Engine::Ref<Spawner>(spawner),
                         std::move(group));
}

// A count of zero raises nothing, so a helicopter lost after its last unit has left sends no
// event.
void ActorsDeliverer::ReportLost(int count) {
    if (count > 0) {
        ActorsDied.Raise(count);
    }
}

DeliveryHelicopter* ActorsDeliverer::MakeHelicopter(const DeliveryPathPreset& preset, Spawner& spawner,
                                                    const ActorGroup& group, int& diedSubscription) {
    const Engine::Transform* spawnPoint = preset.SpawnPoint.Get();
    if (!_deliverHelicopterConfig || !spawnPoint || !preset.TargetPoint.IsAlive()) {
        Engine::Log::Error("'{0}' cannot deliver {1} units: {2}", Name(), group.Count,
                           !_deliverHelicopterConfig ? "it has no transport configuration"
                                                     : "a point of its delivery preset is gone");
        return nullptr;
    }
    const std::string& blueprint = _deliverHelicopterConfig->Blueprint;
    if (!Engine::TemplateRegistry::Get().Has(blueprint)) {
        Engine::Log::Error("'{0}' cannot deliver {1} units: there is no template '{2}'", Name(), group.Count,
                           blueprint);
        return nullptr;
    }
    Engine::SceneObject& object = Engine::Instantiate(Engine::Template{blueprint}, spawnPoint->Position(),
                                                      Engine::Quaternion::Identity());
    auto* helicopter = object.GetComponent<DeliveryHelicopter>();
    if (!helicopter) {
        Engine::Log::Error("'{0}' cannot deliver {1} units: the template '{2}' has no transport on its root",
                           Name(), group.Count, blueprint);
        Engine::Object::Destroy(object);
        return nullptr;
    }
    helicopter->Init(*_deliverHelicopterConfig, spawner, group);
    // Raised once; followed until the helicopter is sent back empty.
    Engine::Ref<ActorsDeliverer> self(*this);
    // The count is read before it is cleared, and cleared even when the deliverer is gone, so
    // nothing still aboard is left to unload. With 6 units and 2 landed, LeftUnits gives 4 and
    // ActorsDied is raised once with 4.
    diedSubscription = helicopter->Died.Subscribe([self](DeliveryHelicopter& lost) {
        const int aboard = lost.LeftUnits();
        lost.SetLeftUnits(0);
        if (ActorsDeliverer* deliverer = self.Get()) {
            deliverer->ReportLost(aboard);
        }
    });
    return helicopter;
}

// Static, holding handles: the waves' routine runs it, and the deliverer, the spawner
// and the helicopter may each be gone after any wait.
Engine::Routine ActorsDeliverer::DeliverySteps(Engine::Ref<ActorsDeliverer> self,
                                               Engine::Ref<Spawner> spawner, ActorGroup group) {
    ActorsDeliverer* deliverer = self.Get();
    Spawner* unloader = spawner.Get();
    if (!deliverer || !unloader) {
        co_return;
    }
    const DeliveryPathPreset* preset = deliverer->ChoosePreset(group.SpawnType);
    if (!preset) {
        Engine::Log::Error("'{0}' has no delivery preset for spawn type {1}; its {2} units never come",
                           deliverer->Name(), static_cast<int>(group.SpawnType), group.Count);
        deliverer->ReportLost(group.Count);
        co_return;
    }
    // Copied: the preset list is the level's and may change while the helicopter flies.
    const Engine::Ref<Engine::Transform> home = preset->SpawnPoint;
    const Engine::Ref<Engine::Transform> drop = preset->TargetPoint;
    int diedSubscription = 0;
    // The preset pointer is last used here, before the first wait; later steps use the copied
    // points.
    DeliveryHelicopter* made = deliverer->MakeHelicopter(*preset, *unloader, group, diedSubscription);
    if (!made) {
        deliverer->ReportLost(group.Count);
        co_return;
    }
    const Engine::Ref<DeliveryHelicopter> helicopter(*made);
    co_await made->MovingToTarget(*drop.Get());
    // Shot down on the way: its units were reported with its death.
    made = helicopter.Get();
    if (!made || made->IsDead()) {
        co_return;
    }
    made->SpawnGroup();
    {
        // Units that could not be made end the unloading with some left: the spawner
        // reported those itself.
        Engine::WaitUntil emptied([helicopter] {
            // A helicopter that is gone or dead also ends the wait; otherwise the routine, and the
            // caller waiting on it, could hang.
            const DeliveryHelicopter* flying = helicopter.Get();
            return !flying || flying->IsDead() || flying->LeftUnits() <= 0 || !flying->IsUnloading();
        });
        co_await emptied;
    }
    made = helicopter.Get();
    if (!made || made->IsDead()) {
        co_return;
    }
    // Done before the flight home: if unloading stopped with 2 units left, the spawner has
    // reported them, and a Died raised on the way back would count those 2 again.
    made->Died.Unsubscribe(diedSubscription);
    Engine::Transform* back = home.Get();
    if (!back) {
        Engine::Object::Destroy(made->GetSceneObject());
        co_return;
    }
    // Not awaited, so the delivery ends here and the caller does not wait for the return flight.
    // The callback captures nothing, so it does not depend on the deliverer still being there.
    made->MoveToTarget(
        *back, [](DeliveryHelicopter& arrived) { Engine::Object::Destroy(arrived.GetSceneObject()); });
}

} // namespace Corvane::Rampart::Core::Fighting
