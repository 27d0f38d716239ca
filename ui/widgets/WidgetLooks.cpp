/*
 * Builds the basic interface elements in code: rounded panels, labels and stretched rectangles.
 * Panel creates a child and hands it to AddRounded, which takes its sprite from RoundedSprite;
 * that sprite is drawn pixel by pixel once and then shared through the resource registry. Label
 * creates a child and uses Stretch to make it fill the parent.
 */
#include "ui/widgets/WidgetLooks.h"

#include "engine/objects/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Rampart::UI::Widgets {
namespace {

constexpr const char* RoundedPath = "Sprites/UI/Rounded";
// Texture pixels: a 96-pixel square whose corners are quarter circles of 40, sliced
// at 44 so that each border holds one whole corner.
constexpr int RoundedSize = 96;
constexpr float CornerRadius = 40.0f;
// Two borders take 88 of the 96 pixels, leaving an 8-pixel middle to stretch.
constexpr float SliceBorder = 44.0f;

std::shared_ptr<Engine::Sprite> MakeRoundedSprite() {
    auto texture = std::make_shared<Engine::Texture2D>(RoundedSize, RoundedSize);
    texture->SetName("Rounded");
    texture->SetWrapMode(Engine::TextureWrapMode::Clamp);
    // With half at 48 and a radius of 40, the corner circles' centres lie 8 pixels from the middle
    // on each axis. Nearer than that, dx or dy is 0, which keeps the sides straight.
    const float half = static_cast<float>(RoundedSize) * 0.5f;
    for (int y = 0; y < RoundedSize; ++y) {
        for (int x = 0; x < RoundedSize; ++x) {
            // Distance outside the rounded square, from the pixel's centre; the last
            // pixel of the edge blends, so the curve does not step.
            const float dx =
                std::fmax(0.0f, std::fabs(static_cast<float>(x) + 0.5f - half) - (half - CornerRadius));
            const float dy =
                std::fmax(0.0f, std::fabs(static_cast<float>(y) + 0.5f - half) - (half - CornerRadius));
            // Negative inside the shape, positive outside. The middle of the right edge (x 95, y
            // 48) has dx 39.5 and dy 0, giving -0.5 and alpha 1; the corner pixel (0, 0) has 39.5
            // on both axes, giving about 15.9 and alpha 0.
            const float outside = std::sqrt(dx * dx + dy * dy) - CornerRadius;
            const float alpha = std::clamp(0.5f - outside, 0.0f, 1.0f);
            texture->SetPixel(x, y, Engine::Color(1.0f, 1.0f, 1.0f, alpha));
        }
    }
    texture->Apply();
    auto sprite = Engine::Sprite::Create(
        texture, Engine::Rect(0.0f, 0.0f, static_cast<float>(RoundedSize), static_cast<float>(RoundedSize)),
        {0.5f, 0.5f}, 100.0f, {SliceBorder, SliceBorder, SliceBorder, SliceBorder});
    sprite->SetName("Rounded");
    return sprite;
}

} // namespace

std::shared_ptr<Engine::Sprite> WidgetLooks::RoundedSprite() {
    // A sprite already registered under this path wins over the generated one.
    if (auto registered = Engine::Resources::Load<Engine::Sprite>(RoundedPath)) {
        return registered;
    }
    auto sprite = MakeRoundedSprite();
    Engine::Resources::Register<Engine::Sprite>(RoundedPath, sprite);
    return sprite;
}

Engine::Image& WidgetLooks::AddRounded(Engine::SceneObject& object, Engine::Color color) {
    // An image already on the object is restyled in place, so repeated calls do not add a second
    // one.
    Engine::Image* image = object.GetComponent<Engine::Image>();
    if (image == nullptr) {
        image = &object.AddComponent<Engine::Image>();
    }
    image->SetSprite(RoundedSprite());
    image->SetType(Engine::ImageType::Sliced);
    image->SetColor(color);
    return *image;
}

Engine::RectTransform& WidgetLooks::Panel(std::string_view name, Engine::SceneObject& parent,
                                          Engine::Vector2 size, Engine::Color color) {
    Engine::RectTransform& rect = Engine::RectTransform::Create(std::string(name), &parent);
    rect.SetSizeDelta(size);
    // Anchors and pivot stay as Create left them; the zero offset is relative to those.
    rect.SetAnchoredPosition({0.0f, 0.0f});
    AddRounded(rect.GetSceneObject(), color);
    return rect;
}

Engine::Text& WidgetLooks::Label(Engine::SceneObject& parent, std::string_view text, int fontSize,
                                 Engine::Color color, Engine::TextAlignment alignment) {
    Engine::RectTransform& rect = Engine::RectTransform::Create("Label", &parent);
    Stretch(rect);
    Engine::Text& label = rect.GetSceneObject().AddComponent<Engine::Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetAlignment(alignment);
    // Keeps a label laid over a button from taking the pointer hits meant for the image behind it.
    label.SetRaycastTarget(false);
    return label;
}

void WidgetLooks::Stretch(Engine::RectTransform& rect, float inset) {
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetPivot({0.5f, 0.5f});
    // With anchors on opposite corners, the size delta is added to the parent's size: an inset of
    // 10 gives -20, so a 300-unit parent holds a 280-unit child. The centred pivot and zero offset
    // split that gap evenly between the sides.
    rect.SetSizeDelta({-2.0f * inset, -2.0f * inset});
    rect.SetAnchoredPosition({0.0f, 0.0f});
}

} // namespace Rampart::UI::Widgets
