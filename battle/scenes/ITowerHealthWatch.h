#pragma once
// `ITowerHealthWatch`: the watch over the player's tower that ends the opening cut
// scene: it raises its event asset the first time the health of the tower's modules
// together falls below the cut-scene setting, never again. The tutorial implements it
// (CutsceneHPListener, ui/tutorial) and the composition root makes that one
// (game/InterfaceImplementations.cpp), so the level scene's builders include no tutorial code.

#include "engine/objects/Ref.h"

#include <memory>
#include <vector>

namespace Engine {
class SceneObject;
}
namespace Rampart::Combat::Damage {
class DamageableLight;
}
namespace Rampart::Core::Scriptable {
class VoidEvent;
}

namespace Corvane::Rampart::Core::Scenes {

class ITowerHealthWatch {
public:
    // A new watch, a component of `holder`, raising `reached`. It watches from its
    // object's first active frame on.
    static ITowerHealthWatch& AddTo(Engine::SceneObject& holder,
                                    std::shared_ptr<::Rampart::Core::Scriptable::VoidEvent> reached);

    virtual ~ITowerHealthWatch() = default;

    // The hittables to watch, one per module; given before the watch's object goes on.
    virtual void Watch(std::vector<Engine::Ref<::Rampart::Combat::Damage::DamageableLight>> members) = 0;

protected:
    ITowerHealthWatch() = default;
    ITowerHealthWatch(const ITowerHealthWatch&) = default;
    ITowerHealthWatch& operator=(const ITowerHealthWatch&) = default;
};

} // namespace Corvane::Rampart::Core::Scenes
