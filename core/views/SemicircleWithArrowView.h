#pragma once
// `SemicircleWithArrowView`: a fraction as an arrow that swings over a half circle:
// 0 points `_maximumAngle` degrees one way of its rest angle, 0.5 at rest, 1 the
// same the other way.

#include "core/views/DirectionalFloatView.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"

namespace Rampart::Core::Views {

class SemicircleWithArrowView : public DirectionalFloatView {
public:
    // Set in the editor.
    Engine::Ref<Engine::Transform> _arrow;
    float _maximumAngle = 90.0f; // degrees

    // Keeps the arrow's local Euler angles as its rest pose.
    void Awake() override;

protected:
    void InternalSetValue(float value) override;

private:
    Engine::Vector3 _initialAngles{0.0f, 0.0f, 0.0f};
};

} // namespace Rampart::Core::Views
