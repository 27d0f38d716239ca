#pragma once
// `ButtonsBlocker`: switches a group of buttons off and on at once (a popup's claim
// buttons while its reward flies in). `Setup` collects the buttons on its object and
// on its active children; `SetBlock(true)` makes every collected button
// non-interactable, `SetBlock(false)` interactable again. Buttons destroyed since are
// skipped.

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <vector>

namespace Engine {
class Button;
}

namespace Rampart::UI::Widgets {

class ButtonsBlocker final : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<Engine::Button>> _buttons;

    void Setup();
    void SetBlock(bool block);

    std::string TypeName() const override { return "ButtonsBlocker"; }
};

} // namespace Rampart::UI::Widgets
