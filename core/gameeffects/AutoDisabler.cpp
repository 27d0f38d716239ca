/*
 * Runs a coroutine from Start that waits out `_delay`, then deactivates the whole object, not just
 * this component.
 */
#include "core/gameeffects/AutoDisabler.h"

#include "engine/objects/SceneObject.h"

namespace Rampart::Core::GameEffects {

void AutoDisabler::Start() {
    StartCoroutine(DisableLater());
}

Engine::Routine AutoDisabler::DisableLater() {
    co_await Engine::WaitForSeconds(_delay);
    GetSceneObject().SetActive(false);
}

} // namespace Rampart::Core::GameEffects
