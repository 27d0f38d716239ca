#pragma once
// A headless engine with a screen-space canvas in picture pixels, elements placed by
// their lower-left corner, and the primary pointer driven through the input path the
// window uses (injected events, one frame each). `UiInput<Base>` puts the same on
// another engine fixture (one with sound, say).

#include "engine/input/InputState.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

#include <string>

namespace RampartTests {

template <class Base>
class UiInput : public Base {
protected:
    static constexpr float FrameSeconds = 0.02f;

    UiInput() {
        canvas = &Engine::SceneObject::Create("Canvas").AddComponent<Engine::Canvas>();
        canvas->Refresh();
    }

    // With an image, so that the pointer can land on it.
    static Engine::RectTransform& Element(const std::string& name, Engine::SceneObject& parent,
                                          Engine::Vector2 corner, Engine::Vector2 size) {
        Engine::RectTransform& rect = Engine::RectTransform::Create(name, &parent);
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(corner);
        rect.GetSceneObject().AddComponent<Engine::Image>();
        return rect;
    }

    Engine::SceneObject& Root() const { return canvas->GetSceneObject(); }

    void Frame(Engine::InputEvent event) {
        this->runtime.Input().Inject(event);
        this->Frames(1, FrameSeconds);
    }
    void Press(Engine::Vector2 at) { Frame(Engine::InputEvent::PointerPressed(0, at)); }
    void Move(Engine::Vector2 to) { Frame(Engine::InputEvent::PointerMoved(to)); }
    void Release(Engine::Vector2 at) { Frame(Engine::InputEvent::PointerReleased(0, at)); }
    void Tap(Engine::Vector2 at) {
        Press(at);
        Release(at);
    }
    // Pressed at `from`, moved to `to` in `steps` even steps, released there.
    void Swipe(Engine::Vector2 from, Engine::Vector2 to, int steps = 4) {
        Press(from);
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            Move(from + (to - from) * t);
        }
        Release(to);
    }

    Engine::Canvas* canvas = nullptr;
};

using UiInputFixture = UiInput<EngineFixture>;

} // namespace RampartTests
