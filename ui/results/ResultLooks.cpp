/*
 * Builds the elements that the popup templates are put together from, in layers: PlaceChild makes
 * and positions a bare element, Tinted and the WidgetLooks helpers give it a look, and the larger
 * builders combine these. The builders return references to what they made, so that a template can
 * wire them into its popup's fields. Two parts start hidden and have to be activated later: the
 * popup's root and the countdown.
 */
#include "ui/results/ResultLooks.h"

#include "core/providers/TransformRoot.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/popups/Popup.h"
#include "ui/widgets/CountdownTimer.h"
#include "ui/widgets/WidgetLooks.h"

#include <memory>
#include <string>

namespace Rampart::UI::Results {

namespace {

using Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyType;
using Widgets::WidgetLooks;
using Widgets::WidgetPalette;
using Widgets::WidgetTextSizes;

constexpr Engine::Color CoinRim{0.80f, 0.58f, 0.08f, 1.0f};
constexpr Engine::Color GemFacet{0.78f, 0.96f, 1.0f, 1.0f};
constexpr Engine::Color StarTint{1.0f, 0.95f, 0.45f, 1.0f};
constexpr Engine::Color DialBack{0.10f, 0.12f, 0.20f, 0.9f};
constexpr float DialSize = 360.0f;

// Gives `object` a rounded image that is no raycast target, so an icon or dial lying over a button
// does not catch the tap meant for it.
Engine::Image& Tinted(Engine::SceneObject& object, Engine::Color color) {
    Engine::Image& image = WidgetLooks::AddRounded(object, color);
    image.SetRaycastTarget(false);
    return image;
}

} // namespace

// Works on a freshly created element and relies on its default centred anchors: with them the size
// delta is the real size, and the position is an offset from the parent's centre.
Engine::RectTransform& PlaceChild(std::string_view name, Engine::SceneObject& parent, Engine::Vector2 size,
                                  Engine::Vector2 position) {
    Engine::RectTransform& rect = Engine::RectTransform::Create(std::string(name), &parent);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

Engine::SceneObject& PopupObject(std::string_view name) {
    Engine::RectTransform& rect = Engine::RectTransform::Create(std::string(name));
    WidgetLooks::Stretch(rect);
    return rect.GetSceneObject();
}

Engine::SceneObject& PopupPanel(Popups::Popup& popup, Engine::SceneObject& object, Engine::Vector2 panelSize) {
    Engine::RectTransform& root = Engine::RectTransform::Create("Root", &object);
    WidgetLooks::Stretch(root);
    // Hides the root rather than the popup's object, so components on the object itself are not
    // switched off with it.
    root.GetSceneObject().SetActive(false);
    auto provider = std::make_unique<Core::Providers::TransformRoot>();
    provider->_root = &root.GetTransform();
    // The popup owns the provider, while the root it points to lives in the hierarchy as a child
    // of `object`.
    popup._root = std::move(provider);
    return WidgetLooks::Panel("Panel", root.GetSceneObject(), panelSize, WidgetPalette::Panel).GetSceneObject();
}

Engine::Text& PlacedLabel(Engine::SceneObject& parent, std::string_view name, std::string_view text, int fontSize,
                          Engine::Color color, Engine::Vector2 size, Engine::Vector2 position,
                          Engine::TextAlignment alignment) {
    Engine::RectTransform& rect = PlaceChild(name, parent, size, position);
    return WidgetLooks::Label(rect.GetSceneObject(), text, fontSize, color, alignment);
}

Engine::Button& PlacedButton(Engine::SceneObject& parent, std::string_view name, std::string_view label,
                             Engine::Color color, Engine::Vector2 size, Engine::Vector2 position, bool withValue) {
    Engine::RectTransform& rect = PlaceChild(name, parent, size, position);
    WidgetLooks::AddRounded(rect.GetSceneObject(), color);
    // With a value the label takes 45% of the height and moves up by 22%, leaving the lower half
    // free. A button of 390 × 200 gets a label of 370 × 90 centred at 44, which spans -1 to 89;
    // without a value the label has the full height at the centre.
    const Engine::Vector2 labelSize{size.x - 20.0f, withValue ? size.y * 0.45f : size.y};
    const Engine::Vector2 labelAt{0.0f, withValue ? size.y * 0.22f : 0.0f};
    PlacedLabel(rect.GetSceneObject(), "Label", label, WidgetTextSizes::Button, WidgetPalette::TextLight, labelSize,
                labelAt);
    return rect.GetSceneObject().AddComponent<Engine::Button>();
}

Engine::SceneObject& CurrencyIcon(Engine::SceneObject& parent, CurrencyType type, float size,
                                  Engine::Vector2 position) {
    Engine::RectTransform& icon = PlaceChild("Icon", parent, {size, size}, position);
    switch (type) {
    case CurrencyType::Money:
        Tinted(icon.GetSceneObject(), CoinRim);
        // At size 76 the face is about 55 across, which leaves a rim of nearly 11 around it.
        Tinted(PlaceChild("Face", icon.GetSceneObject(), {size * 0.72f, size * 0.72f}, {}).GetSceneObject(),
               WidgetPalette::Coin);
        break;
    case CurrencyType::Gems:
        Tinted(icon.GetSceneObject(), WidgetPalette::Gem);
        Tinted(PlaceChild("Facet", icon.GetSceneObject(), {size * 0.5f, size * 0.28f}, {0.0f, size * 0.2f})
                   .GetSceneObject(),
               GemFacet);
        break;
    default:
        Tinted(icon.GetSceneObject(), StarTint);
        break;
    }
    return icon.GetSceneObject();
}

// Stacks three centred squares: the back of 360, the dial of 320 and an inner one of 250 that
// covers the dial's middle. What remains visible of the dial is a ring 35 wide, inside a border of
// 20, and the figures stand on the inner square.
Widgets::CountdownTimer& PlacedCountdown(Engine::SceneObject& parent, Engine::Vector2 position) {
    Engine::RectTransform& rect = PlaceChild("Countdown", parent, {DialSize, DialSize}, position);
    Engine::SceneObject& object = rect.GetSceneObject();
    Tinted(object, DialBack);
    Engine::RectTransform& dial = PlaceChild("Dial", object, {DialSize - 40.0f, DialSize - 40.0f}, {});
    auto& fill = dial.GetSceneObject().AddComponent<Engine::Image>();
    fill.SetSprite(WidgetLooks::RoundedSprite());
    fill.SetColor(WidgetPalette::Title);
    fill.SetType(Engine::ImageType::Filled);
    fill.SetFillMethod(Engine::FillMethod::Radial360);
    fill.SetRaycastTarget(false);
    Engine::RectTransform& inner = PlaceChild("Inner", object, {DialSize - 110.0f, DialSize - 110.0f}, {});
    Tinted(inner.GetSceneObject(), WidgetPalette::Panel);
    Engine::Text& seconds =
        WidgetLooks::Label(inner.GetSceneObject(), "2", WidgetTextSizes::Title * 2, WidgetPalette::TextLight);
    auto& countdown = object.AddComponent<Widgets::CountdownTimer>();
    countdown._text = &seconds;
    countdown._image = &fill;
    // Hidden once the timer has its text and image; whoever plays the countdown has to activate
    // this object first.
    object.SetActive(false);
    return countdown;
}

} // namespace Rampart::UI::Results
