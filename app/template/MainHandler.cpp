/*
 * The first handler to wake claims the static reference and makes its object persistent, which
 * lets later ones recognise themselves as redundant.
 */
#include "app/template/MainHandler.h"

#include "engine/objects/SceneObject.h"

namespace Rampart::App::Template {

void MainHandler::Awake() {
    if (MainHandler* existing = _instance.Get(); existing && existing != this) {
        Engine::Object::Destroy(GetSceneObject());
        return;
    }
    _instance = Engine::Ref<MainHandler>(*this);
    Engine::SceneObject::DontDestroyOnLoad(GetSceneObject());
}

} // namespace Rampart::App::Template
