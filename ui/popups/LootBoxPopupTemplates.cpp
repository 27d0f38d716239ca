/*
 * Builds the two loot-box popups as object trees in code and registers a builder for each under
 * the name the manager asks for. Each builder makes a full-screen object, puts the popup component
 * on it, and hangs the visible parts under an inactive "Root" from AddRoot, which Popup::Start
 * later shows. Small helpers make the texts, buttons and chest that the builders place by hand.
 * The builders finish by wiring references into the components, which find their parts through
 * those fields.
 */
#include "ui/popups/LootBoxPopupTemplates.h"

#include "core/providers/AnimationTriggerProvider.h"
#include "core/providers/TransformRoot.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/scenes/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/popups/LootBoxOpenPopup.h"
#include "ui/popups/LootBoxOpeningPose.h"
#include "ui/popups/LootReceivedPopup.h"
#include "ui/popups/PopupKinds.h"
#include "ui/widgets/ButtonsBlocker.h"
#include "ui/widgets/TimerView.h"
#include "ui/widgets/WidgetLooks.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace Rampart::UI::Popups {
namespace {

using Corvane::Rampart::Core::LootBox::LootBoxOpenPopupName;
using Corvane::Rampart::Core::LootBox::LootReceivedPopupName;
using Engine::RectTransform;
using Engine::SceneObject;
using Engine::Vector2;
using Widgets::WidgetLooks;
using Widgets::WidgetPalette;
using Widgets::WidgetTextSizes;

// The loot colours the falling box wears too.
constexpr Engine::Color ChestPurple{0.45f, 0.16f, 0.68f, 1.0f};
constexpr Engine::Color LidPurple{0.34f, 0.10f, 0.52f, 1.0f};
constexpr Engine::Color Gold{1.0f, 0.78f, 0.16f, 1.0f};
constexpr Engine::Color Glow{1.0f, 0.86f, 0.35f, 0.55f};

// Canvas units of the 1080 × 1920 design.
constexpr Vector2 ReceivedPanelSize{900.0f, 1120.0f};
constexpr Vector2 ChoiceButtonSize{390.0f, 150.0f};
constexpr Vector2 WideButtonSize{520.0f, 160.0f};
constexpr Vector2 ChestBodySize{340.0f, 210.0f};
constexpr Vector2 ChestLidSize{370.0f, 100.0f};
constexpr Vector2 LootIconSize{300.0f, 300.0f};
constexpr Vector2 GlowSize{820.0f, 820.0f};
constexpr float RayWidth = 120.0f;

// Without a parent the rectangle becomes a template's own top object; with one it is a layer that
// covers the parent, such as a layout on the panel.
RectTransform& FullScreen(std::string_view name, SceneObject* parent = nullptr) {
    RectTransform& rect = RectTransform::Create(std::string(name), parent);
    WidgetLooks::Stretch(rect);
    return rect;
}

// The popup's root, shown and hidden by a plain transform root.
RectTransform& AddRoot(SceneObject& object, Popup& popup) {
    RectTransform& root = FullScreen("Root", &object);
    // Popup::Start enables this root, and Popup::Hide takes an inactive root as already hidden and
    // ends the close at once. The visible parts therefore go under the root, while the components
    // stay on the active object above it.
    root.GetSceneObject().SetActive(false);
    auto provider = std::make_unique<Core::Providers::TransformRoot>();
    provider->_root = &root.GetTransform();
    popup._root = std::move(provider);
    return root;
}

// A text of `height` units across `parent`'s width, its centre `y` units from the
// parent's centre.
Engine::Text& Line(SceneObject& parent, std::string_view name, std::string_view text, float y, float height,
                   int fontSize, Engine::Color color = WidgetPalette::TextLight) {
    RectTransform& rect = RectTransform::Create(std::string(name), &parent);
    rect.SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
    rect.SetSizeDelta({-80.0f, height});
    rect.SetAnchoredPosition({0.0f, y});
    return WidgetLooks::Label(rect.GetSceneObject(), text, fontSize, color);
}

Engine::Button& AddButton(SceneObject& parent, std::string_view name, std::string_view label, Vector2 size,
                          Vector2 at, Engine::Color color, std::function<void()> onClick) {
    RectTransform& rect = WidgetLooks::Panel(name, parent, size, color);
    rect.SetAnchoredPosition(at);
    WidgetLooks::Label(rect.GetSceneObject(), label, WidgetTextSizes::Button);
    auto& button = rect.GetSceneObject().AddComponent<Engine::Button>();
    button.OnClick.AddPersistentListener(std::move(onClick));
    return button;
}

// A popup's button handler that acts only while the popup lives.
template <class T>
std::function<void()> On(T& popup, void (T::*choice)()) {
    // The handler keeps a Ref, not the popup's address, and asks it again at each click, so a
    // click that outlives the popup finds null and does nothing.
    Engine::Ref<T> self(popup);
    return [self, choice] {
        if (T* shown = self.Get()) {
            (shown->*choice)();
        }
    };
}

// The whole chest, and its lid, which the opening lifts off.
struct ChestParts {
    RectTransform& Chest;
    RectTransform& Lid;
};

// The chest: a purple body with two gold bands and a gold lock under a darker lid with
// a gold trim, its centre `y` units above its parent's.
ChestParts AddChest(SceneObject& parent, float y) {
    // The chest is a bare rectangle with body and lid as separate children: moving it carries
    // both, while the lid can still fly up without the body.
    RectTransform& chest = RectTransform::Create("Chest", &parent);
    chest.SetSizeDelta(ChestBodySize);
    chest.SetAnchoredPosition({0.0f, y});
    RectTransform& body = WidgetLooks::Panel("Body", chest.GetSceneObject(), ChestBodySize, ChestPurple);
    for (float x : {-95.0f, 95.0f}) {
        WidgetLooks::Panel("Band", body.GetSceneObject(), {36.0f, ChestBodySize.y}, Gold)
            .SetAnchoredPosition({x, 0.0f});
    }
    // The lock is 80 tall and centred at 40, so it covers 0 to 80 above the body's centre and
    // stays clear of the lid, whose lower edge is at 95.
    WidgetLooks::Panel("Lock", body.GetSceneObject(), {64.0f, 80.0f}, Gold)
        .SetAnchoredPosition({0.0f, 40.0f});
    RectTransform& lid = WidgetLooks::Panel("Lid", chest.GetSceneObject(), ChestLidSize, LidPurple);
    // Half of both heights would make the edges touch; the 10 taken off tucks the lid over the
    // body. Here (210 + 100) * 0.5 - 10 = 145, so the lid's lower edge is at 95 and the body's top
    // at 105.
    lid.SetAnchoredPosition({0.0f, (ChestBodySize.y + ChestLidSize.y) * 0.5f - 10.0f});
    // Centred at -50 + 10 = -40 and 20 tall, the trim ends flush with the lid's lower edge. As the
    // lid's child it moves with it.
    WidgetLooks::Panel("Trim", lid.GetSceneObject(), {ChestLidSize.x, 20.0f}, Gold)
        .SetAnchoredPosition({0.0f, -ChestLidSize.y * 0.5f + 10.0f});
    return {chest, lid};
}

// Builds both layouts over the same area of the panel and leaves both switched on;
// LootReceivedPopup::Init must run to keep one and hide the other.
SceneObject& BuildLootReceivedPopup() {
    RectTransform& rect = FullScreen(LootReceivedPopupName);
    SceneObject& object = rect.GetSceneObject();
    auto& popup = object.AddComponent<LootReceivedPopup>();
    RectTransform& root = AddRoot(object, popup);

    SceneObject& panel =
        WidgetLooks::Panel("Panel", root.GetSceneObject(), ReceivedPanelSize, WidgetPalette::Panel)
            .GetSceneObject();
    Line(panel, "Title", "Loot box received!", 450.0f, 120.0f, WidgetTextSizes::Title, WidgetPalette::Title);
    AddChest(panel, 170.0f);

    // The first box ever: opened free, at once.
    RectTransform& first = FullScreen("FirstOpenLayout", &panel);
    Line(first.GetSceneObject(), "Message", "Your first loot box!\nOpen it now for free.", -110.0f, 160.0f,
         WidgetTextSizes::Body);
    Engine::Button& openFirst =
        AddButton(first.GetSceneObject(), "OpenButton", "Open", WideButtonSize, {0.0f, -400.0f},
                  WidgetPalette::Accept, On(popup, &LootReceivedPopup::OpenFirstLootBox));

    // Every later box: it unlocks on its timer, or now for an advertisement.
    RectTransform& common = FullScreen("CommonLayout", &panel);
    Line(common.GetSceneObject(), "Unlocks", "Unlocks in", -60.0f, 70.0f, WidgetTextSizes::Body,
         WidgetPalette::TextDim);
    // The two choices stand side by side at -215 and 215. Each is 390 wide, so they reach from 20
    // to 410 on their side: a gap of 40 between them, and 40 left to the panel's edge at 450.
    Engine::Button& wait =
        AddButton(common.GetSceneObject(), "WaitButton", "Wait", ChoiceButtonSize, {-215.0f, -400.0f},
                  WidgetPalette::PanelInset, On(popup, &LootReceivedPopup::WaitForOpenLootBox));
    Engine::Button& openNow =
        AddButton(common.GetSceneObject(), "OpenNowButton", "Open now", ChoiceButtonSize, {215.0f, -400.0f},
                  WidgetPalette::Accept, On(popup, &LootReceivedPopup::OpenLootBoxNow));
    // Line centres its text across the whole layout, so the note is moved afterwards to stand over
    // the "Open now" button, whose x it shares.
    Line(common.GetSceneObject(), "AdNote", "watch an ad", -300.0f, 60.0f, WidgetTextSizes::Small,
         WidgetPalette::TextDim)
        .GetRectTransform()
        .SetAnchoredPosition({215.0f, -300.0f});

    // The timer sits on the panel, beside both layouts: the popup shows it with the
    // common one.
    Engine::Text& time =
        Line(panel, "Timer", "0:00", -150.0f, 110.0f, WidgetTextSizes::Title, WidgetPalette::Title);
    // The "0:00" is only a starting text: once Init has given the popup a slot, its Update passes
    // the time left to this view each time it runs.
    auto& timer = time.GetSceneObject().AddComponent<Widgets::TimerView>();
    timer._textField = time;

    auto& blocker = object.AddComponent<Widgets::ButtonsBlocker>();
    // The list holds the buttons of both layouts, so one block covers whichever layout is showing.
    // A button added to this popup belongs here too.
    blocker._buttons = {openFirst, wait, openNow};
    popup._timerView = timer;
    popup._commonLayout = common.GetSceneObject();
    popup._firstOpenLayout = first.GetSceneObject();
    popup._buttonsBlocker = blocker;
    return object;
}

std::shared_ptr<const Engine::AnimatorController> OpeningController() {
    // Read once: every opening plays the same checked controller.
    static const std::shared_ptr<const Engine::AnimatorController> controller =
        Engine::AnimatorController::Load(LootBoxOpenAnimatorPath);
    // The check stands outside the static's initialisation, so a failed load is remembered as
    // null: later calls throw again without another attempt to load.
    if (!controller) {
        throw std::runtime_error("the loot-box opening's animator controller '" +
                                 std::string(LootBoxOpenAnimatorPath) + "' is missing from resources");
    }
    return controller;
}

// The animator, its event receiver and the pose all sit on the popup's top object, and the parts
// they move are made under the root. The pose gets its references last, once the parts exist.
SceneObject& BuildLootBoxOpenPopup() {
    RectTransform& rect = FullScreen(LootBoxOpenPopupName);
    SceneObject& object = rect.GetSceneObject();
    auto& popup = object.AddComponent<LootBoxOpenPopup>();
    // The animation's events reach the listeners on the animator's object.
    auto& animator = object.AddComponent<Engine::Animator>();
    // Unscaled time lets the opening play at its normal speed even when the game's time is slowed
    // or stopped.
    animator.UpdateMode = Engine::AnimatorUpdateMode::UnscaledTime;
    animator.SetController(OpeningController());
    auto& trigger = object.AddComponent<Core::Providers::AnimationTriggerProvider>();
    auto& pose = object.AddComponent<LootBoxOpeningPose>();
    RectTransform& root = AddRoot(object, popup);

    Line(root.GetSceneObject(), "Title", "Opening the loot box...", 560.0f, 120.0f, WidgetTextSizes::Title,
         WidgetPalette::Title);
    // Rays of light behind the chest: four bars crossed at the middle.
    RectTransform& glow = RectTransform::Create("Glow", &root.GetSceneObject());
    // The glow itself draws nothing: it is the common parent through which the pose scales all the
    // rays as one.
    glow.SetSizeDelta(GlowSize);
    glow.SetAnchoredPosition({0.0f, 60.0f});
    // Each bar runs through the centre and shows as two rays, so four bars 45 degrees apart make
    // eight. A bar at 180 would lie on the one at 0.
    for (float degrees : {0.0f, 45.0f, 90.0f, 135.0f}) {
        RectTransform& ray = WidgetLooks::Panel("Ray", glow.GetSceneObject(), {GlowSize.x, RayWidth}, Glow);
        ray.GetTransform().SetLocalRotation(Engine::Quaternion::Euler(0.0f, 0.0f, degrees));
    }
    ChestParts chest = AddChest(root.GetSceneObject(), -120.0f);
    // A plate the block's icon is drawn on when the box opens.
    RectTransform& icon =
        WidgetLooks::Panel("LootIcon", root.GetSceneObject(), LootIconSize, WidgetPalette::PanelInset);
    // Zero width and height keep the plate unseen until the pose grows it out of the chest.
    icon.GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});

    popup._animator = animator;
    popup._animationTriggerProvider = trigger;
    // This relies on WidgetLooks::Panel having put an Image on the object. The popup takes that
    // image, while the pose below takes the same object's transform.
    popup._lootIcon = *icon.GetSceneObject().GetComponent<Engine::Image>();
    pose._animator = animator;
    pose._chest = &chest.Chest.GetTransform();
    pose._lid = &chest.Lid.GetTransform();
    pose._glow = &glow.GetTransform();
    pose._lootIcon = &icon.GetTransform();
    return object;
}

} // namespace

void RegisterLootBoxPopupTemplates() {
    // One name answers for both, since the two templates are registered together just below.
    if (Engine::TemplateRegistry::Get().Has(LootReceivedPopupName)) {
        return;
    }
    // The class named here must be the one the builder adds to its object: lookups by type go by
    // this record without building anything, and the compiler checks only that it is a Popup.
    RegisterPopupTemplate<LootReceivedPopup>(std::string(LootReceivedPopupName), BuildLootReceivedPopup);
    RegisterPopupTemplate<LootBoxOpenPopup>(std::string(LootBoxOpenPopupName), BuildLootBoxOpenPopup);
}

} // namespace Rampart::UI::Popups
