/*
 * Ends a falling crate by destroying its scene object, whether it is shot or lands. Init ties it
 * to a holder and starts following the fall; only a shot is reported to that holder.
 */
#include "battle/buffs/BuffView.h"

#include "battle/buffs/IBuffHolder.h"
#include "engine/log/Contract.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"

namespace Rampart::Battle::Buffs {

void BuffView::Init(IBuffHolder& holder) {
    auto* component = dynamic_cast<Engine::Component*>(&holder);
    if (component == nullptr) {
        Engine::ContractFailed(
            "'{0}': BuffView::Init refused: the holder is not a component; give the crate its "
            "BuffSpawner",
            Name());
        return;
    }
    _holder = Engine::Ref<Engine::Component>(component);
    FollowFall();
}

void BuffView::OnShot() {
    // Null once the holder is gone; the effect and the destruction below still happen. The holder
    // is called first because it reads the crate's position.
    if (auto* holder = dynamic_cast<IBuffHolder*>(_holder.Get())) {
        holder->BuffHit(*this);
    }
    if (_destroyEffect.IsSet()) {
        Engine::Instantiate(_destroyEffect, GetTransform().Position(), Engine::Quaternion::Identity());
    }
    Engine::Object::Destroy(GetSceneObject());
}

void BuffView::OnLanded() {
    StopMovement();
    Engine::Object::Destroy(GetSceneObject());
}

} // namespace Rampart::Battle::Buffs
