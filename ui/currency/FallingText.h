#pragma once
// `FallingText`: a short-lived text that a falling counter spawns; it fades through its
// animator's state and its object is destroyed by the counter.

#include "engine/math/Color.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <string>
#include <string_view>

namespace Engine {
class Animator;
class Text;
} // namespace Engine

namespace Rampart::UI::Economic {

class FallingText : public Engine::Behaviour {
public:
    // Set in the editor.
    Engine::Ref<Engine::Text> _text;
    Engine::Ref<Engine::Animator> _animator;
    std::string _stateName = "text_fade";

    void SetText(std::string_view text);
    void SetColor(Engine::Color color);
    // Plays the fade state from its start on layer 0; nothing without an animator.
    void FadeOut();

    std::string TypeName() const override { return "FallingText"; }
};

} // namespace Rampart::UI::Economic
