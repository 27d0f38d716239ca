#pragma once
// Screen utilities: `Gui`, the holder of the game's main canvas, `GameCanvas`, the
// scaler every canvas of the game's interface is laid out with, and `SysUtils`,
// conversions between screen pixels, canvas units and angles. Uses the engine's
// objects, UI canvas, screen size and input only.
//
// The camera-bound pieces also use the engine's camera: `SysUtilsWorld` (screen and
// ground points of world positions), `ScreenBound` (the visible ground area of a
// top-down camera) and `TestScreenPoint` (screen corners marked in the world).

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace Engine {
class Canvas;
}

namespace Rampart::Core::Screen {

class Gui final : public Engine::Behaviour {
public:
    // Set by the scene builder.
    Engine::Ref<Engine::Canvas> Canvas;

    // The newest live holder; empty before the first is created and after it dies.
    static Engine::Ref<Gui> Instance();

    void Awake() override;
    void OnDestroy() override;

    std::string TypeName() const override { return "Gui"; }
};

} // namespace Rampart::Core::Screen
