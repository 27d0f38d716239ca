/*
 * Assembles the world-space canvas, a fixed pool of text objects and the two managers that use
 * them. The FloatingTextManager gets the canvas, the message looks by name and the pool; the
 * TextDamageManager, added last, gets that manager.
 */
#include "ui/hud/FloatingTextsBuilder.h"

#include "engine/loop/Runtime.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/floatingtext/FloatingTextManager.h"
#include "ui/hud/TextDamageManager.h"

#include <string>

namespace Rampart::UI::Hud {

namespace {

// Texts alive at once: a tower's money modules rarely fall more than a few at a time.
constexpr int PoolSize = 8;
// A canvas unit is this many metres: a 40-point text stands about 0.8 m tall.
constexpr float CanvasScale = 0.02f;
// In canvas units: at CanvasScale this is 4.8 by 1.2 metres.
constexpr Engine::Vector2 TextSize{240.0f, 60.0f};
constexpr Engine::Color MoneyColor{1.0f, 0.84f, 0.2f, 1.0f};
constexpr Engine::Color GemsColor{0.35f, 0.95f, 0.5f, 1.0f};

} // namespace

Engine::SceneObject& BuildFloatingTexts(Engine::SceneObject* parent) {
    // Opened before the first object is created and kept until the function returns, so it covers
    // the whole build. With a parent it names the parent's scene.
    Engine::Runtime::ConstructionScope scope(parent != nullptr ? &parent->GetScene() : nullptr);
    Engine::SceneObject& root = Engine::SceneObject::Create("FloatingTexts", parent);
    auto& canvas = root.AddComponent<Engine::Canvas>();
    canvas.SetRenderMode(Engine::CanvasRenderMode::WorldSpace);
    root.GetTransform().SetLocalScale(Engine::Vector3::One() * CanvasScale);
    auto& manager = root.AddComponent<FloatingText::FloatingTextManager>();
    manager._canvas = canvas;
    // The names are the keys of these looks, so code that shows a message must use the same
    // spelling.
    manager._messageTypes = {{"FightMoneyBlock", MoneyColor, 44}, {"FightGemsBlock", GemsColor, 44}};
    for (int i = 0; i < PoolSize; ++i) {
        Engine::RectTransform& rect = Engine::RectTransform::Create("Text " + std::to_string(i + 1), &root);
        rect.SetSizeDelta(TextSize);
        auto& text = rect.GetSceneObject().AddComponent<Engine::Text>();
        text.SetAlignment(Engine::TextAlignment::MiddleCenter);
        // The texts are only for show and must not catch taps meant for something else.
        text.SetRaycastTarget(false);
        manager._texts.emplace_back(text);
    }
    root.AddComponent<TextDamageManager>()._damageManager = manager;
    return root;
}

} // namespace Rampart::UI::Hud
