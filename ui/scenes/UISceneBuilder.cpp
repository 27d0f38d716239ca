#include "ui/scenes/UISceneBuilder.h"

#include "core/screen/GameCanvas.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/RectTransform.h"
#include "ui/currency/CurrencyHudBuilder.h"
#include "ui/hud/FloatingTextsBuilder.h"
#include "ui/hud/HudBuilder.h"
#include "ui/popups/GameScreen.h"
#include "ui/widgets/WidgetLooks.h"

namespace Rampart::UI::Scenes {

void BuildUIScene(Engine::Scene&) {
    Engine::SceneObject& canvas = Engine::SceneObject::Create("GameCanvas");
    Core::Screen::GameCanvas::AddTo(canvas);
    Hud::BuildHud(canvas);
    Economic::BuildCurrencyHub(canvas);
    // The popup layer covers the canvas, so that backdrops veil all of it.
    Engine::RectTransform& popups = Engine::RectTransform::Create("Popups", &canvas);
    Widgets::WidgetLooks::Stretch(popups);
    canvas.AddComponent<Popups::GameScreen>().popupsParentToScale = &popups.GetTransform();
    // Over the battlefield, in the world: the money modules' payouts.
    Hud::BuildFloatingTexts();
}

} // namespace Rampart::UI::Scenes
