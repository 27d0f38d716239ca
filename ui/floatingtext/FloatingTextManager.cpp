/*
 * Animates a fixed pool of texts, where `_slots[i]` holds the age, state and base colour of
 * `_texts[i]`. Awake sizes the slots to match, so it must run before Show, and `_texts` must not
 * shrink or be reordered afterwards. Show claims a slot and restarts its age; LateUpdate moves and
 * fades the shown texts and frees the expired ones.
 */
#include "ui/floatingtext/FloatingTextManager.h"

#include "engine/camera/Camera.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Rampart::UI::FloatingText {

void FloatingTextManager::Awake() {
    _slots.assign(_texts.size(), Slot{});
    for (const Engine::Ref<Engine::Text>& ref : _texts) {
        if (Engine::Text* text = ref.Get()) {
            text->GetSceneObject().SetActive(false);
        }
    }
}

Engine::Canvas* FloatingTextManager::Canvas() const {
    return _canvas.Get();
}

void FloatingTextManager::SetCamera(Engine::Camera* camera) {
    _camera = camera;
}

// With duplicate names the first listed type wins.
const FloatingTextManager::MessageType& FloatingTextManager::TypeOf(std::string_view name) const {
    for (const MessageType& type : _messageTypes) {
        if (type.Name == name) {
            return type;
        }
    }
    return _plainType;
}

// The first free slot wins, otherwise the oldest, and on a tie the lower index: ages 0.3, 0.9 and
// 0.9 give slot 1. An empty pool also gives 0, which is no valid index, so Show checks for that
// first.
std::size_t FloatingTextManager::FreeSlot() const {
    std::size_t oldest = 0;
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        if (!_slots[i].Shown) {
            return i;
        }
        if (_slots[i].Age > _slots[oldest].Age) {
            oldest = i;
        }
    }
    return oldest;
}

void FloatingTextManager::Show(std::string_view message, Engine::Vector3 position,
                               std::string_view typeMessage) {
    if (_slots.empty()) {
        return;
    }
    const std::size_t index = FreeSlot();
    Engine::Text* text = _texts[index].Get();
    if (text == nullptr) {
        return;
    }
    const MessageType& type = TypeOf(typeMessage);
    text->SetText(message);
    text->SetFontSize(std::max(1, type.FontSize));
    text->SetColor(type.Color);
    text->GetTransform().SetPosition(position);
    text->GetSceneObject().SetActive(true);
    _slots[index] = Slot{0.0f, true, type.Color};
}

void FloatingTextManager::LateUpdate() {
    if (!_camera) {
        _camera = Engine::Camera::Main();
    }
    Engine::Canvas* canvas = _canvas.Get();
    if (const Engine::Camera* camera = _camera.Get(); camera != nullptr && canvas != nullptr) {
        // Copies the camera's rotation instead of aiming at its position, so the canvas stays
        // parallel to the view plane.
        canvas->GetTransform().SetRotation(camera->GetTransform().Rotation());
    }
    const float delta = Engine::Time::DeltaTime();
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        Slot& slot = _slots[i];
        Engine::Text* text = _texts[i].Get();
        if (!slot.Shown || text == nullptr) {
            continue;
        }
        slot.Age += delta;
        // Tested before the fade, so the division below runs only while the age is under the
        // lifetime, and a lifetime of zero never reaches it.
        if (slot.Age >= _lifetime) {
            slot.Shown = false;
            text->GetSceneObject().SetActive(false);
            continue;
        }
        Engine::Transform& transform = text->GetTransform();
        // The text's own up axis, read after the canvas has turned, so texts rise up the view, not
        // along the world's vertical.
        transform.SetPosition(transform.Position() + transform.Up() * (_riseSpeed * delta));
        // Starts from the stored colour, as fading the current one would compound each frame. At
        // age 0.3 of 1.2 the alpha is 0.75 of the base.
        Engine::Color color = slot.Color;
        color.a *= 1.0f - slot.Age / _lifetime;
        text->SetColor(color);
    }
}

int FloatingTextManager::ShownCount() const {
    return static_cast<int>(
        std::count_if(_slots.begin(), _slots.end(), [](const Slot& slot) { return slot.Shown; }));
}

} // namespace Rampart::UI::FloatingText
