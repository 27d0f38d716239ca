/*
 * Builds the two popup templates in code and registers them under their names. Registration hands
 * over the builder functions; each one makes a full-screen object, adds its components, wires the
 * callbacks and returns the object. The backdrop reacts to its OnOpen and OnClose callbacks, while
 * the view popup closes itself from its button. Callbacks hold a Ref rather than a plain reference
 * and test it before use, because they can run after the object they were made for is gone.
 */
#include "ui/popups/PopupTemplates.h"

#include "core/providers/TransformRoot.h"
#include "engine/objects/SceneObject.h"
#include "engine/scenes/TemplateRegistry.h"
#include "engine/tweens/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/popups/PopupBackground.h"
#include "ui/popups/PopupKinds.h"
#include "ui/popups/ViewPopup.h"
#include "ui/widgets/WidgetLooks.h"

#include <memory>

namespace Rampart::UI::Popups {
namespace {

using Widgets::WidgetLooks;
using Widgets::WidgetPalette;
using Widgets::WidgetTextSizes;

// Canvas units of the 1080 × 1920 design.
constexpr Engine::Vector2 ViewPanelSize{860.0f, 620.0f};
constexpr Engine::Vector2 OkButtonSize{360.0f, 140.0f};
// Seconds of real time: popups open while the game is paused too.
constexpr float BackdropFadeSeconds = 0.2f;

// Without a parent the object is made at the top level; stretching lets it take the size of
// whatever parent it is given later.
Engine::RectTransform& FullScreen(const char* name, Engine::SceneObject* parent = nullptr) {
    Engine::RectTransform& rect = Engine::RectTransform::Create(name, parent);
    WidgetLooks::Stretch(rect);
    return rect;
}

Engine::SceneObject& BuildBackdrop() {
    Engine::RectTransform& rect = FullScreen("PopupBackground");
    Engine::SceneObject& object = rect.GetSceneObject();
    object.AddComponent<Engine::Image>().SetColor(WidgetPalette::Backdrop);
    // The fade works on the group's alpha, not on the image colour, so the backdrop colour keeps
    // its own transparency.
    Engine::Ref<Engine::CanvasGroup> group(object.AddComponent<Engine::CanvasGroup>());
    auto& backdrop = object.AddComponent<PopupBackground>();
    backdrop.Button = &object.AddComponent<Engine::Button>();
    backdrop.Callbacks.OnOpen.AddPersistentListener([group] {
        if (Engine::CanvasGroup* shown = group.Get()) {
            // Alpha must drop to 0 before the tween starts, otherwise the veil would show at full
            // strength and have nothing to fade from.
            shown->SetAlpha(0.0f);
            Engine::UiTweens::Fade(*shown, 1.0f, BackdropFadeSeconds).SetUpdate(true);
        }
    });
    // The framework leaves a closed backdrop to its template: this one goes at once.
    Engine::Ref<Engine::SceneObject> self(object);
    backdrop.Callbacks.OnClose.AddPersistentListener([self] {
        if (Engine::SceneObject* shown = self.Get()) {
            Engine::Object::Destroy(*shown);
        }
    });
    return object;
}

Engine::SceneObject& BuildViewPopup() {
    Engine::RectTransform& rect = FullScreen("ViewPopup");
    Engine::SceneObject& object = rect.GetSceneObject();
    auto& popup = object.AddComponent<ViewPopup>();

    // Everything visible hangs under this inactive root, so the popup object itself can be active
    // while its content is still hidden.
    Engine::RectTransform& root = FullScreen("Root", &object);
    root.GetSceneObject().SetActive(false);
    auto provider = std::make_unique<Core::Providers::TransformRoot>();
    // The provider only points at the root's transform; the popup takes ownership of the provider,
    // not of the root.
    provider->_root = &root.GetTransform();
    popup._root = std::move(provider);

    Engine::RectTransform& panel =
        WidgetLooks::Panel("Panel", root.GetSceneObject(), ViewPanelSize, WidgetPalette::Panel);
    Engine::RectTransform& title = Engine::RectTransform::Create("Title", &panel.GetSceneObject());
    // Anchored along the panel's top edge: 860 - 80 = 780 units wide and 120 high, starting 40
    // below the edge.
    title.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    title.SetPivot({0.5f, 1.0f});
    title.SetSizeDelta({-80.0f, 120.0f});
    title.SetAnchoredPosition({0.0f, -40.0f});
    WidgetLooks::Label(title.GetSceneObject(), "Get ready", WidgetTextSizes::Title, WidgetPalette::Title);

    Engine::RectTransform& message = Engine::RectTransform::Create("Message", &panel.GetSceneObject());
    // Stretched over the panel less the margins: 860 - 100 = 760 wide and 620 - 360 = 260 high.
    // Raised by 20, with a centred pivot it spans 200 to 460 above the panel's bottom, between the
    // button's top at 190 and the title's bottom at 460.
    message.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    message.SetSizeDelta({-100.0f, -360.0f});
    message.SetAnchoredPosition({0.0f, 20.0f});
    WidgetLooks::Label(message.GetSceneObject(), "The enemy is coming. Build your tower!",
                       WidgetTextSizes::Body, WidgetPalette::TextLight);

    Engine::RectTransform& ok =
        WidgetLooks::Panel("OkButton", panel.GetSceneObject(), OkButtonSize, WidgetPalette::Accept);
    ok.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    ok.SetPivot({0.5f, 0.0f});
    ok.SetAnchoredPosition({0.0f, 50.0f});
    WidgetLooks::Label(ok.GetSceneObject(), "OK", WidgetTextSizes::Button);
    Engine::Ref<ViewPopup> self(popup);
    ok.GetSceneObject().AddComponent<Engine::Button>().OnClick.AddPersistentListener([self] {
        if (ViewPopup* shown = self.Get()) {
            shown->Close();
        }
    });
    return object;
}

} // namespace

void RegisterPopupTemplates() {
    // Both templates are registered together, so finding the backdrop's name is enough to tell
    // that this has run.
    if (Engine::TemplateRegistry::Get().Has("PopupBackground")) {
        return;
    }
    Engine::TemplateRegistry::Get().Register("PopupBackground", BuildBackdrop);
    RegisterPopupTemplate<ViewPopup>("ViewPopup", BuildViewPopup);
}

} // namespace Rampart::UI::Popups
