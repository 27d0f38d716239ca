#pragma once
// `Progressbar`: a bar whose x scale shows points out of a maximum (an enemy's health
// over its head). The bar keeps the scale it started with as its full length; at 0
// points (or -1, "nothing to show") the bar hides, and the background hides whenever
// the points are not above 0.
//
// `SetupProgressbar` sets the maximum once: a call with the maximum the bar already
// has is ignored entirely, also when the current value differs — later changes go
// through `UpdateProgressbar`.

#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace Engine {
class SceneObject;
}

namespace Rampart::UI::Widgets {

class Progressbar final : public Engine::Behaviour {
public:
    // Set in the editor.
    Engine::Ref<Engine::SceneObject> bar;
    Engine::Ref<Engine::SceneObject> barBg;

    Engine::Vector3 initBarScale = Engine::Vector3::One();
    float maxPoints = 0.0f;
    float curPoints = 0.0f;

    // `curPoints` -1 means full.
    void SetupProgressbar(float max, float cur);
    void UpdateProgressbar(float points);

    void Start() override;

    std::string TypeName() const override { return "Progressbar"; }
};

} // namespace Rampart::UI::Widgets
