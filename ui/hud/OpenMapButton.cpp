/*
 * Shows a button that leads to the map once enough levels are completed, and can also build that
 * button in code. BuildOpenMapButton assembles it hidden, Init then decides from the levels and
 * map managers whether the button and its mark show, and a click runs through OnClicked to
 * GameContext::LoadMap. The game context is looked up afresh in Init and OnClicked, so neither
 * relies on a pointer kept from an earlier call.
 */
#include "ui/hud/OpenMapButton.h"

#include "app/config/GameConfig.h"
#include "battle/context/GameContext.h"
#include "battle/levels/LevelsManager.h"
#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "meta/map/MapProgressionManager.h"
#include "ui/widgets/WidgetLooks.h"

namespace Rampart::UI::Hud {

void OpenMapButton::Awake() {
    // The listener captures a reference and resolves it at each click, so a click that comes after
    // this object is gone does nothing instead of following a dangling `this`.
    const Engine::Ref<OpenMapButton> self(*this);
    ClickAddListener([self] {
        if (OpenMapButton* live = self.Get()) {
            live->OnClicked();
        }
    });
}

void OpenMapButton::Init() {
    auto* context = Corvane::Rampart::Core::Games::GameContext::Instance();
    auto* levels = context != nullptr ? context->LevelsManager.Get() : nullptr;
    const auto* map = context != nullptr ? context->MapProgressionManager.Get() : nullptr;
    if (levels == nullptr || map == nullptr) {
        Engine::Log::Error("OpenMapButton: no game context with its levels and map managers; the map button "
                           "hides");
        GetSceneObject().SetActive(false);
        return;
    }
    const int firstMapLevel = App::Config::GameConfig::Instance().MapSettings.StartingToOpenMap;
    // The bound is inclusive: if the map opens at level 3, a count of 2 keeps the button hidden
    // and 3 shows it.
    GetSceneObject().SetActive(levels->ActualLevel() >= firstMapLevel);
    // The mark is optional, and its state is set even when the button itself has just been hidden.
    if (Engine::SceneObject* mark = _availableObject.Get()) {
        mark->SetActive(map->CanOpenDistrict());
    }
    SetIsActive(true);
}

void OpenMapButton::OnClicked() {
    auto* context = Corvane::Rampart::Core::Games::GameContext::Instance();
    if (context == nullptr) {
        Engine::Log::Error("OpenMapButton: no game context; the map is not loaded");
        return;
    }
    context->LoadMap(false);
}

OpenMapButton& BuildOpenMapButton(Engine::SceneObject& parent, Engine::Vector2 size,
                                  Engine::Vector2 position) {
    using Widgets::WidgetLooks;
    using Widgets::WidgetPalette;
    Engine::RectTransform& rect = Engine::RectTransform::Create("OpenMapButton", &parent);
    rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    Engine::SceneObject& object = rect.GetSceneObject();
    WidgetLooks::AddRounded(object, WidgetPalette::PanelInset);
    Engine::RectTransform& label = Engine::RectTransform::Create("Label", &object);
    WidgetLooks::Stretch(label, 10.0f);
    WidgetLooks::Label(label.GetSceneObject(), "Map", Widgets::WidgetTextSizes::Button);
    // The mark: a small red badge over the top right corner.
    const float markSize = size.y * 0.38f;
    Engine::RectTransform& mark = Engine::RectTransform::Create("Available", &object);
    mark.SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    mark.SetSizeDelta({markSize, markSize});
    // For a button 100 units high the mark is 38 units across and sits 7.6 units to the left of
    // and below the corner it is anchored to.
    mark.SetAnchoredPosition({-markSize * 0.2f, -markSize * 0.2f});
    // The badge is no raycast target, so it does not take taps meant for the button under it.
    WidgetLooks::AddRounded(mark.GetSceneObject(), WidgetPalette::Decline).SetRaycastTarget(false);
    WidgetLooks::Label(mark.GetSceneObject(), "!", Widgets::WidgetTextSizes::Small);
    mark.GetSceneObject().SetActive(false);
    object.AddComponent<Engine::Button>();
    auto& button = object.AddComponent<OpenMapButton>();
    button._availableObject = mark.GetSceneObject();
    object.SetActive(false);
    return button;
}

} // namespace Rampart::UI::Hud
