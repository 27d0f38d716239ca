#pragma once
// `PointerInputProvider`: the tower game's pointer: `Value` is the pointer's screen
// position while it is pressed and (0, 0) after the release; `Delta` is how far it
// moved since the previous sample (previous minus current). It works whenever its own
// switch is on, template game loop or not.

#include "app/input/InputProviderBase.h"
#include "engine/math/Vector2.h"

#include <string>

namespace Rampart::App::Input {

class PointerInputProvider : public InputProviderBase<Engine::Vector2> {
public:
    // The position of the previous sample.
    Engine::Vector2 PreviousValue;

    bool IsActive() override { return _isActive; }
    void SetActive(bool active) { _isActive = active; }
    Engine::Vector2 Delta() const { return PreviousValue - Value; }

    // Pressed, sampled, then OnStateChanged: listeners find the press position in Value.
    void OnPonterDown() override;
    void UpdateValue() override;

    void Update() override;

    std::string TypeName() const override { return "PointerInputProvider"; }

private:
    bool _isActive = true;
};

} // namespace Rampart::App::Input
