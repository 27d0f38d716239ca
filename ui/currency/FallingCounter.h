#pragma once
// `FallingCounter`: a counter that shows each change as a falling text spawned near its
// spawn point, which fades and is gone after `_duration` seconds.

#include "engine/math/Color.h"
#include "engine/objects/Ref.h"
#include "engine/scenes/TemplateRegistry.h"
#include "ui/currency/CounterViewBase.h"

#include <utility>

namespace Engine {
class Transform;
}

namespace Rampart::UI::Economic {

class FallingCounter : public CounterViewBase {
public:
    struct SpawnParameters {
        // Each a (minimum, maximum) offset along its axis; both ends may be drawn.
        struct Ranges {
            std::pair<float, float> x{-1.5f, 1.5f};
            std::pair<float, float> y{0.0f, 0.5f};
            std::pair<float, float> z{-1.5f, 1.5f};
        };
        // Its root carries a FallingText.
        Engine::Template blueprint;
        Engine::Ref<Engine::Transform> spawnPoint;
        Ranges ranges;
    };
    struct OptionalSettings {
        Engine::Color color = Engine::Color::White();
    };

    // Set in the editor. Seconds a falling text lives.
    float _duration = 0.7f;
    SpawnParameters _spawn;
    OptionalSettings _optional;

    // Spawns a falling text of Prefix + value + Postfix. Without a spawn point or a
    // template, a broken contract: nothing is spawned.
    void UpdateValue(int value) override;
    // A falling counter shows only changes.
    void UpdateValueInstantly(int) override {}

    std::string TypeName() const override { return "FallingCounter"; }

private:
    void Spawn(const std::string& text);
};

} // namespace Rampart::UI::Economic
