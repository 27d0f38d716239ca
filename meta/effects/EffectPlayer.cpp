/*
 * Fills keyed pools with effects and plays them. The pool is made under the template's name, and
 * playing looks up that same name to choose between a pooled object and a new one.
 */
#include "meta/effects/EffectPlayer.h"

#include "core/pools/EffectPool.h"
#include "core/pools/PoolHandler.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "meta/effects/EffectHandler.h"

namespace Rampart::Meta::Effects {

void CreateEffectPool(Engine::SceneObject& parent, const Engine::Template& effect, int count) {
    if (Core::Pools::PoolHandler::HasPool(effect.Name)) {
        return;
    }
    Core::Pools::CreatePoolInGame<Core::Pools::EffectPool>(parent, effect.Name, effect, count);
}

Engine::SceneObject& PlayEffect(std::string_view effect, Engine::Vector3 position, Engine::Quaternion rotation) {
    // Asked once, so that the source of the copy and the flag given to its handler agree. A pooled
    // effect marked as unpooled would be destroyed after playing instead of going back.
    const bool pooled = Core::Pools::PoolHandler::HasPool(effect);
    Engine::SceneObject& copy =
        pooled ? Core::Pools::PoolHandler::Get<EffectHandler>(effect).GetSceneObject()
               : Engine::Instantiate(Engine::Template{std::string(effect)}, position, rotation);
    // Placed before it plays, so that particles in world space start here.
    copy.GetTransform().SetPosition(position);
    copy.GetTransform().SetRotation(rotation);
    if (auto* handler = copy.GetComponent<EffectHandler>()) {
        handler->SetFromPool(pooled);
        handler->Play();
    }
    return copy;
}

} // namespace Rampart::Meta::Effects
