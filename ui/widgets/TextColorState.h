#pragma once
// `TextColorState`: a text in one of two colours, for available and unavailable (a
// price the player can or cannot pay).

#include "engine/math/Color.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace Engine {
class Text;
}

namespace Rampart::UI::Widgets {

class TextColorState final : public Engine::Behaviour {
public:
    // Set in the editor.
    Engine::Color _defaultColor = Engine::Color::White();
    Engine::Color _diActivateColor = Engine::Color(0.5f, 0.5f, 0.5f, 1.0f);

    void SetActive(bool active);

    void Awake() override;

    std::string TypeName() const override { return "TextColorState"; }

private:
    Engine::Ref<Engine::Text> _text;
};

} // namespace Rampart::UI::Widgets
