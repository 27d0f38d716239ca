#include "ui/scenes/UISceneBuilder.h"

#include "engine/objects/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace Rampart::UI::Scenes {

void BuildUIScene(Engine::Scene&) {
    Engine::SceneObject& canvas = Engine::SceneObject::Create("GameCanvas");
    canvas.AddComponent<Engine::Canvas>();
}

} // namespace Rampart::UI::Scenes
