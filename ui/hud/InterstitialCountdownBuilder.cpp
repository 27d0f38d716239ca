/*
 * Builds the interstitial countdown dial in code and returns its TimerForShowInterstitial. The
 * outer object carries both components, while everything visible hangs under a separate child, so
 * the dial can stay hidden while the components' object is active. The timer is given the
 * countdown, and the countdown its root, ring and text. Both the child and the outer object are
 * inactive on return.
 */
#include "ui/hud/InterstitialCountdownBuilder.h"

#include "engine/objects/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/hud/AdsTimer.h"
#include "ui/hud/TimerForShowInterstitial.h"
#include "ui/widgets/WidgetLooks.h"

#include <string>
#include <utility>

namespace Rampart::UI::Hud {

namespace {

using Widgets::WidgetLooks;
using Widgets::WidgetPalette;
using Widgets::WidgetTextSizes;

// The caption takes 40 of the 190 units of height and the dial the other 150, so the two fill the
// box exactly.
constexpr Engine::Vector2 CountdownSize{170.0f, 190.0f};
// From the middle of the top edge: under the level number, between the map button's
// place and the start-fight button, above the row of the upgrade buttons.
constexpr Engine::Vector2 CountdownTop{0.0f, -150.0f};
constexpr float DialSize = 150.0f;
constexpr Engine::Color DialBack{0.10f, 0.12f, 0.20f, 0.9f};

Engine::RectTransform& Child(std::string name, Engine::SceneObject& parent, Engine::Vector2 size,
                             Engine::Vector2 position) {
    Engine::RectTransform& rect = Engine::RectTransform::Create(std::move(name), &parent);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

} // namespace

TimerForShowInterstitial& BuildInterstitialCountdown(Engine::SceneObject& parent) {
    Engine::RectTransform& rect = Engine::RectTransform::Create("InterstitialCountdown", &parent);
    // Anchor and pivot are both the middle of the top edge, so the position is the gap between the
    // two top edges: the box covers 150 to 340 units below the parent's top.
    rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta(CountdownSize);
    rect.SetAnchoredPosition(CountdownTop);
    Engine::SceneObject& object = rect.GetSceneObject();

    Engine::RectTransform& root = Engine::RectTransform::Create("Root", &object);
    WidgetLooks::Stretch(root);
    Engine::SceneObject& shown = root.GetSceneObject();
    Engine::RectTransform& caption =
        Child("Caption", shown, {CountdownSize.x, 40.0f}, {0.0f, (CountdownSize.y - 40.0f) / 2.0f});
    WidgetLooks::Label(caption.GetSceneObject(), "Ad in", WidgetTextSizes::Small, WidgetPalette::TextLight);
    // -(190 - 150) / 2 = -20, so around the root's middle the dial spans -95 to 55 and its top
    // meets the caption, which is centred at 75 and spans 55 to 95.
    const float dialY = -(CountdownSize.y - DialSize) / 2.0f;
    Engine::RectTransform& dial = Child("Dial", shown, {DialSize, DialSize}, {0.0f, dialY});
    WidgetLooks::AddRounded(dial.GetSceneObject(), DialBack).SetRaycastTarget(false);
    Engine::RectTransform& fillRect =
        Child("Fill", dial.GetSceneObject(), {DialSize - 20.0f, DialSize - 20.0f}, {});
    auto& fill = fillRect.GetSceneObject().AddComponent<Engine::Image>();
    fill.SetSprite(WidgetLooks::RoundedSprite());
    fill.SetColor(WidgetPalette::Warn);
    fill.SetType(Engine::ImageType::Filled);
    fill.SetFillMethod(Engine::FillMethod::Radial360);
    fill.SetRaycastTarget(false);
    // The 98-unit panel over the middle of the 130-unit fill leaves a ring 16 units wide.
    Engine::RectTransform& inner =
        Child("Inner", dial.GetSceneObject(), {DialSize - 52.0f, DialSize - 52.0f}, {});
    WidgetLooks::AddRounded(inner.GetSceneObject(), WidgetPalette::Panel).SetRaycastTarget(false);
    Engine::Text& seconds =
        WidgetLooks::Label(inner.GetSceneObject(), "0:04", WidgetTextSizes::Body, WidgetPalette::TextLight);
    shown.SetActive(false);

    auto& countdown = object.AddComponent<AdsTimer>();
    countdown._root = &shown;
    countdown._fill = &fill;
    countdown._time = &seconds;
    auto& timer = object.AddComponent<TimerForShowInterstitial>();
    timer._adsTimer = &countdown;
    object.SetActive(false);
    return timer;
}

} // namespace Rampart::UI::Hud
