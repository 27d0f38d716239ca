/*
 * Makes the projectile a shooter is about to fire, from a pool or from a template. The existence
 * checks come first and name the missing piece in the log; the catch covers a source that exists
 * but yields the wrong type. The shooter has to handle null.
 */
#include "combat/ammo/AmmoConfig.h"

#include "combat/ammo/AmmoHandler.h"
#include "core/pools/BulletPool.h"
#include "core/pools/PoolHandler.h"
#include "engine/log/Log.h"
#include "engine/scenes/TemplateRegistry.h"

#include <stdexcept>

namespace Rampart::Combat::Ammo {

AmmoHandler* AmmoConfig::GetInstance() const {
    if (FromPool && !Core::Pools::PoolHandler::HasPool(PoolName)) {
        Engine::Log::Error("Ammunition '{0}' has no pool '{1}': the shot is not fired", Name, PoolName);
        return nullptr;
    }
    if (!FromPool && !Engine::TemplateRegistry::Get().Has(Blueprint)) {
        Engine::Log::Error("Ammunition '{0}' has no template '{1}': the shot is not fired", Name, Blueprint);
        return nullptr;
    }
    // A pool of another type, or a template without an AmmoHandler, is broken content.
    try {
        AmmoHandler& made = FromPool ? Core::Pools::PoolHandler::Get<AmmoHandler>(PoolName)
                                     : Engine::InstantiateAs<AmmoHandler>(Engine::Template{Blueprint});
        // Set on both paths, because AmmoHandler::Remove reads it to choose between returning the
        // projectile and destroying it.
        made.SetFromPool(FromPool);
        return &made;
    } catch (const std::invalid_argument& error) {
        Engine::Log::Error("Ammunition '{0}': {1}; the shot is not fired", Name, error.what());
        return nullptr;
    }
}

} // namespace Rampart::Combat::Ammo
