/*
 * Start launches a coroutine that waits out _delay, then destroys the whole scene object rather
 * than just this component.
 */
#include "core/motion/AutoDestroy.h"

#include "engine/objects/SceneObject.h"

namespace Rampart::Core::Motion {

void AutoDestroy::Start() {
    StartCoroutine(DestroyLater());
}

Engine::Routine AutoDestroy::DestroyLater() {
    co_await Engine::WaitForSeconds(_delay);
    Engine::Object::Destroy(GetSceneObject());
}

} // namespace Rampart::Core::Motion
