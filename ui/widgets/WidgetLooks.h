#pragma once
// `WidgetLooks`: how the game's interface looks, in one place, so that every popup and
// widget reads as part of one game: panels and buttons with rounded corners (a white
// sliced sprite made in code, tinted by the image's colour), the palette, and the text
// sizes. Sizes are canvas units of the 1080 × 1920 design (GameCanvas.h): on the
// 540 × 960 picture they are drawn at half, so the body text of 44 reads at 22 pixels.
//
// The helpers make one element each under a parent and return it; builders then place
// it (RectTransform) or let a layout group place it.

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string_view>

namespace Engine {
class Image;
class RectTransform;
class SceneObject;
class Sprite;
} // namespace Engine

namespace Rampart::UI::Widgets {

struct WidgetPalette {
    static constexpr Engine::Color Panel{0.15f, 0.19f, 0.30f, 1.0f};
    static constexpr Engine::Color PanelInset{0.22f, 0.27f, 0.41f, 1.0f};
    static constexpr Engine::Color Title{1.0f, 0.84f, 0.30f, 1.0f};
    static constexpr Engine::Color TextLight{0.96f, 0.96f, 0.98f, 1.0f};
    static constexpr Engine::Color TextDim{0.70f, 0.74f, 0.84f, 1.0f};
    static constexpr Engine::Color Accept{0.30f, 0.74f, 0.30f, 1.0f};
    static constexpr Engine::Color Warn{0.93f, 0.52f, 0.16f, 1.0f};
    static constexpr Engine::Color Decline{0.82f, 0.25f, 0.24f, 1.0f};
    static constexpr Engine::Color Backdrop{0.0f, 0.0f, 0.0f, 0.62f};
    // The currencies, as their counters and every icon of them show them.
    static constexpr Engine::Color Coin{1.0f, 0.82f, 0.2f, 1.0f};
    static constexpr Engine::Color Gem{0.35f, 0.85f, 1.0f, 1.0f};
};

struct WidgetTextSizes {
    static constexpr int Title = 72;
    static constexpr int Button = 52;
    static constexpr int Body = 44;
    static constexpr int Small = 36;
};

class WidgetLooks {
public:
    WidgetLooks() = delete;

    // Registered in the running engine as "Sprites/UI/Rounded" on first use.
    static std::shared_ptr<Engine::Sprite> RoundedSprite();

    // A rounded image of `color` on `object` (sliced, so the corners keep their radius
    // at any size).
    static Engine::Image& AddRounded(Engine::SceneObject& object, Engine::Color color);
    // A child element of `size` centred in `parent`, rounded, of `color`.
    static Engine::RectTransform& Panel(std::string_view name, Engine::SceneObject& parent,
                                        Engine::Vector2 size, Engine::Color color);
    // A text filling `parent`'s rect, which catches no pointer hits.
    static Engine::Text& Label(Engine::SceneObject& parent, std::string_view text, int fontSize,
                               Engine::Color color = WidgetPalette::TextLight,
                               Engine::TextAlignment alignment = Engine::TextAlignment::MiddleCenter);
    // Anchors `rect` to fill its parent, `inset` units in from each side.
    static void Stretch(Engine::RectTransform& rect, float inset = 0.0f);
};

} // namespace Rampart::UI::Widgets
