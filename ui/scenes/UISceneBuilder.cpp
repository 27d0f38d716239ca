#include "ui/scenes/UISceneBuilder.h"

#include "core/screen/GameCanvas.h"
#include "engine/objects/SceneObject.h"
#include "ui/constructor/ConstructorInterfaceBuilder.h"
#include "ui/currency/CurrencyHudBuilder.h"

namespace Rampart::UI::Scenes {

void BuildUIScene(Engine::Scene&) {
    Engine::SceneObject& canvas = Engine::SceneObject::Create("GameCanvas");
    Core::Screen::GameCanvas::AddTo(canvas);
    Constructor::BuildConstructorInterface(canvas);
    Economic::BuildCurrencyHub(canvas);
}

} // namespace Rampart::UI::Scenes
