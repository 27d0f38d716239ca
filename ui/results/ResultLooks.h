#pragma once
// The pieces the result and fight-mode popup templates are built from, in the canvas
// units of the 1080 × 1920 design (WidgetLooks.h): the popup's full-screen object with
// its hidden root and centred panel, texts and buttons placed on the panel by their
// centre, the currency icons in the colours of the head-up counters, and the countdown.

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Text.h"
#include "meta/currency/CurrencyType.h"

#include <string_view>

namespace Engine {
class Button;
class RectTransform;
class SceneObject;
class Text;
} // namespace Engine
namespace Rampart::UI::Popups {
class Popup;
}
namespace Rampart::UI::Widgets {
class CountdownTimer;
}

namespace Rampart::UI::Results {

// A child element of `parent` of `size`, its centre `position` from the parent's centre.
Engine::RectTransform& PlaceChild(std::string_view name, Engine::SceneObject& parent, Engine::Vector2 size,
                                  Engine::Vector2 position);

// The root of a popup's object: a full-screen element named `name`.
Engine::SceneObject& PopupObject(std::string_view name);
// Gives `popup` (on `object`) its root, a full-screen child left inactive, and returns a
// panel of `panelSize` centred in it.
Engine::SceneObject& PopupPanel(Popups::Popup& popup, Engine::SceneObject& object, Engine::Vector2 panelSize);

// A text of `size` centred at `position` on `parent`.
Engine::Text& PlacedLabel(Engine::SceneObject& parent, std::string_view name, std::string_view text, int fontSize,
                          Engine::Color color, Engine::Vector2 size, Engine::Vector2 position,
                          Engine::TextAlignment alignment = Engine::TextAlignment::MiddleCenter);

// A rounded button of `color` with `label` in its upper part when `withValue`, or in its
// middle otherwise.
Engine::Button& PlacedButton(Engine::SceneObject& parent, std::string_view name, std::string_view label,
                             Engine::Color color, Engine::Vector2 size, Engine::Vector2 position,
                             bool withValue = false);

// The icon of a currency: a coin for money, a gem for gems, a star's tint for stars.
Engine::SceneObject& CurrencyIcon(Engine::SceneObject& parent,
                                  Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyType type,
                                  float size, Engine::Vector2 position);

// A hidden countdown: a radial dial with the seconds left in big figures.
Widgets::CountdownTimer& PlacedCountdown(Engine::SceneObject& parent, Engine::Vector2 position);

} // namespace Rampart::UI::Results
