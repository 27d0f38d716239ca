#include "ui/hud/TextDamageManager.h"

#include "engine/camera/Camera.h"
#include "engine/ui/Canvas.h"
#include "ui/floatingtext/FloatingTextManager.h"

namespace Rampart::UI::Hud {

void TextDamageManager::Awake() {
    s_instance = Engine::Ref<TextDamageManager>(this);
    if (FloatingText::FloatingTextManager* manager = _damageManager.Get()) {
        // None yet when the interface is loaded before the game scene: the manager then
        // takes the main camera once there is one.
        manager->SetCamera(Engine::Camera::Main());
    }
}

void TextDamageManager::OnDestroy() {
    if (s_instance.Get() == this) {
        s_instance = {};
    }
}

void TextDamageManager::Show(std::string_view message, Engine::Vector3 position,
                             std::string_view typeMessage) {
    FloatingText::FloatingTextManager* manager = _damageManager.Get();
    if (manager == nullptr) {
        return;
    }
    const Engine::Canvas* canvas = manager->Canvas();
    const float scale = canvas != nullptr ? canvas->ScaleFactor() : 1.0f;
    manager->Show(message, position * scale, typeMessage);
}

} // namespace Rampart::UI::Hud
