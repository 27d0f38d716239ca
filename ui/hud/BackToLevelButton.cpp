/*
 * The builder lays out a rounded plate, a label and a Button, then adds the behaviour, whose Awake
 * finds that Button and subscribes GoBack to its click. A click looks up the shared GameContext at
 * that moment and asks it to load the level, so the button keeps no state of its own.
 */
#include "ui/hud/BackToLevelButton.h"

#include "battle/context/GameContext.h"
#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/WidgetLooks.h"

namespace Rampart::UI::Hud {

void BackToLevelButton::Awake() {
    Engine::Button* button = GetSceneObject().GetComponent<Engine::Button>();
    if (button == nullptr) {
        Engine::Log::Error("BackToLevelButton on '{0}': no button on its object; it cannot lead back",
                           GetSceneObject().Name());
        return;
    }
    // The listener captures nothing, as GoBack is static, so it holds no reference to this
    // behaviour.
    button->OnClick.AddListener([] { GoBack(); });
}

void BackToLevelButton::GoBack() {
    auto* context = Corvane::Rampart::Core::Games::GameContext::Instance();
    if (context == nullptr) {
        Engine::Log::Error("BackToLevelButton: no game context; the level is not loaded");
        return;
    }
    context->LoadLevel();
}

BackToLevelButton& BuildBackToLevelButton(Engine::SceneObject& parent, Engine::Vector2 size,
                                          Engine::Vector2 position) {
    using Widgets::WidgetLooks;
    using Widgets::WidgetPalette;
    Engine::RectTransform& rect = Engine::RectTransform::Create("BackToLevelButton", &parent);
    rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    Engine::SceneObject& object = rect.GetSceneObject();
    WidgetLooks::AddRounded(object, WidgetPalette::Accept);
    Engine::RectTransform& label = Engine::RectTransform::Create("Label", &object);
    WidgetLooks::Stretch(label, 10.0f);
    WidgetLooks::Label(label.GetSceneObject(), "Back", Widgets::WidgetTextSizes::Button);
    object.AddComponent<Engine::Button>();
    // Added after the Button: Awake looks for one on the same object, and without it logs an error
    // and leaves the click unbound.
    return object.AddComponent<BackToLevelButton>();
}

} // namespace Rampart::UI::Hud
